#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vantrell {

// The debug trace: screen set-up lines, state changes and flight messages, each tagged with
// its frame. Lines are kept in memory for script expectations and written to a file when
// one was asked for. Control bytes (from names, files, libraries) are written as \xNN, so
// that no line can carry a terminal's escape or break in two.
class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // A file is written beside its name first and takes the name with its first line, so a
    // disk that is full from the start leaves whatever was there; a device, a pipe or a link
    // is written through. False, with fileError() set, when it cannot be had.
    bool openFile(const std::string& path);
    void setFrame(long frame) { frame_ = frame; }
    void line(const std::string& text);
    // Something the player should know but the game can live with (a missing picture, a
    // bad controls line): one line on stderr and one in the trace.
    void warning(const std::string& text);
    bool contains(const std::string& text) const;
    const std::vector<std::string>& lines() const { return lines_; }
    // Why the trace file could not be written (a full disk), or empty while all is well.
    const std::string& fileError() const { return fileError_; }

private:
    void writeToFile(const std::string& text);
    // Gives the file its name once it holds something; false when that failed.
    bool takeName();
    void failFile(const std::string& problem);

    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, &std::fclose};
    std::string path_;
    std::string temporaryPath_;  // until the file takes its name
    std::string fileError_;
    std::vector<std::string> lines_;
    long frame_ = 0;
};

}  // namespace vantrell
