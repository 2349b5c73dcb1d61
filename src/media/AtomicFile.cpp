#include "media/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace vantrell {

namespace {

std::string describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::string& contents, WritePace pace = {}) {
    const size_t piece = pace.pause.count() > 0 ? WritePace::kPieceBytes : contents.size();
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, std::min(piece, contents.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
        if (pace.pause.count() > 0) std::this_thread::sleep_for(pace.pause);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error,
                         WritePace pace) {
    if (path.empty() || nameOf(path).empty()) return fail(error, "no file name to write");
    const std::string pattern = folderOf(path) + "." + nameOf(path) + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    // mkstemp opens with O_CREAT | O_EXCL: it never reuses or follows an existing entry.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fail(error, describe("cannot create a temporary file for", path));
    const std::string temporaryPath = temporary.data();
    std::string problem;
    if (!writeAll(fd, contents, pace)) problem = describe("cannot write", temporaryPath);
    // mkstemp makes the file private; saves and forged data are as readable as any new file.
    if (problem.empty() && ::fchmod(fd, 0644) != 0)
        problem = describe("cannot set the mode of", temporaryPath);
    if (problem.empty() && ::fsync(fd) != 0) problem = describe("cannot flush", temporaryPath);
    if (::close(fd) != 0 && problem.empty()) problem = describe("cannot close", temporaryPath);
    if (problem.empty() && std::rename(temporaryPath.c_str(), path.c_str()) != 0)
        problem = describe("cannot replace", path);
    if (problem.empty()) return true;
    ::unlink(temporaryPath.c_str());
    return fail(error, problem);
}

bool writeFileChecked(const std::string& path, const std::string& contents, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return fail(&error, describe("cannot create", path));
    bool ok = writeAll(fd, contents);
    if (!ok) error = describe("cannot write", path);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = describe("cannot close", path);
    }
    return ok;
}

}  // namespace vantrell
