#include "shell/Trace.h"

namespace vantrell {

bool Trace::openFile(const std::string& path) {
    file_.reset(std::fopen(path.c_str(), "w"));
    return file_ != nullptr;
}

void Trace::line(const std::string& text) {
    lines_.push_back(text);
    if (file_) {
        std::fprintf(file_.get(), "%ld %s\n", frame_, text.c_str());
        std::fflush(file_.get());
    }
}

bool Trace::contains(const std::string& text) const {
    for (const std::string& l : lines_) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace vantrell
