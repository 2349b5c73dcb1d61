/*
 * Keeps every trace line in memory for contains and, once openFile succeeds, also writes each line
 * to the file after the current frame number, flushing it at once. A write or flush failure keeps
 * the reason in fileError_ and stops file output, while lines still collect in memory.
 */
#include "shell/Trace.h"

#include <cerrno>
#include <cstring>

namespace vantrell {

bool Trace::openFile(const std::string& path) {
    path_ = path;
    file_.reset(std::fopen(path.c_str(), "w"));
    if (!file_) fileError_ = "cannot write the trace file " + path + ": " + std::strerror(errno);
    return file_ != nullptr;
}

void Trace::line(const std::string& text) {
    lines_.push_back(text);
    if (!file_) return;
    if (std::fprintf(file_.get(), "%ld %s\n", frame_, text.c_str()) < 0 || std::fflush(file_.get()) != 0) {
        fileError_ = "cannot write the trace file " + path_ + ": " + std::strerror(errno);
        // Further lines would only fail the same way.
        file_.reset();
    }
}

void Trace::warning(const std::string& text) {
    std::fprintf(stderr, "vantrell: warning: %s\n", text.c_str());
    line("warning: " + text);
}

bool Trace::contains(const std::string& text) const {
    for (const std::string& l : lines_) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace vantrell
