/*
 * Every line goes to memory; a file is optional. A file is either opened directly, or created as a
 * temporary beside its path and renamed over it after the first line is flushed, or at destruction
 * when it was never written. Any write, flush or rename failure records fileError, closes the file
 * and removes an unnamed temporary; memory lines continue.
 */
#include "media/Trace.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "media/AtomicFile.h"
#include "media/PrintableText.h"

namespace vantrell {

Trace::~Trace() {
    // A run without a single line still leaves its (empty) trace under its name.
    if (file_ && !temporaryPath_.empty() && std::fflush(file_.get()) == 0) takeName();
}

bool Trace::openFile(const std::string& path) {
    path_ = path;
    if (writesThrough(path)) {
        file_.reset(std::fopen(path.c_str(), "w"));
        if (!file_) failFile(std::strerror(errno));
        return file_ != nullptr;
    }
    std::string problem;
    // A negative descriptor means no temporary exists; problem then says why.
    const int fd = createTemporaryBeside(path, temporaryPath_, problem);
    if (fd < 0) {
        failFile(problem);
        return false;
    }
    // When fdopen fails nothing owns the descriptor, so it is closed here before the temporary is
    // removed.
    file_.reset(::fdopen(fd, "w"));
    if (!file_) {
        ::close(fd);
        failFile(std::strerror(errno));
    }
    return file_ != nullptr;
}

void Trace::failFile(const std::string& problem) {
    fileError_ = "cannot write the trace file " + path_ + ": " + problem;
    // Further lines would only fail the same way; a file that never took its name goes.
    file_.reset();
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

bool Trace::takeName() {
    // On failure the temporary is deleted by failFile and any existing file keeps its contents.
    if (std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        failFile(std::strerror(errno));
        return false;
    }
    temporaryPath_.clear();
    return true;
}

void Trace::writeToFile(const std::string& text) {
    // Frame 120 and "launch" give "120 launch". Flushing each line makes a full disk fail on that
    // line.
    if (std::fprintf(file_.get(), "%ld %s\n", frame_, text.c_str()) < 0 || std::fflush(file_.get()) != 0) {
        failFile(std::strerror(errno));
        return;
    }
    // Only the first successful line renames; afterwards temporaryPath_ is empty.
    if (!temporaryPath_.empty()) takeName();
}

void Trace::line(const std::string& text) {
    // Memory holds the escaped form, so contains matches against what the file shows.
    const std::string printable = printableText(text);
    lines_.push_back(printable);
    if (file_) writeToFile(printable);
}

void Trace::warning(const std::string& text) {
    // line() escapes the text again on its own.
    std::fprintf(stderr, "vantrell: warning: %s\n", printableText(text).c_str());
    line("warning: " + text);
}

bool Trace::contains(const std::string& text) const {
    for (const std::string& l : lines_) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace vantrell
