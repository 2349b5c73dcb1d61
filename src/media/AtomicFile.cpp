/*
 * Saves a file by writing a new temporary beside it and renaming that over it only after the
 * write, flush and close have all succeeded, so readers see either the old file or the whole new
 * one. writeFileAtomically chains these steps, keeps the first problem and unlinks the temporary
 * on failure. writeOutputFile sends non-regular paths to a direct write instead.
 */
#include "media/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace vantrell {

namespace {

// The placeholder that mkostemp replaces; atomicTemporaryTarget checks for a tail of the same
// length.
constexpr std::string_view kUniqueTail = "XXXXXX";

std::string describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::string& contents, WritePace pace = {}) {
    // Without a pause, all bytes are offered in one write. A short write just advances done, EINTR
    // retries, and a zero or an error gives false.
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
    // Keeps the slash: "a/b.sav" gives "a/" and a bare name gives "", so folder + name rebuilds
    // the path.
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

int createTemporaryBeside(const std::string& path, std::string& temporaryPath, std::string& error) {
    if (path.empty() || nameOf(path).empty()) {
        error = "no file name to write";
        return -1;
    }
    // For "saves/pilot" this is "saves/.pilot.XXXXXX": hidden and in the same folder, so the
    // rename never crosses file systems.
    const std::string pattern = folderOf(path) + "." + nameOf(path) + "." + std::string(kUniqueTail);
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    // mkstemp opens with O_CREAT | O_EXCL: it never reuses or follows an existing entry.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = describe("cannot create a temporary file for", path);
        return -1;
    }
    temporaryPath = temporary.data();
    // mkstemp makes the file private; saves and forged data are as readable as any new file.
    if (::fchmod(fd, 0644) != 0) {
        error = describe("cannot set the mode of", temporaryPath);
        ::close(fd);
        ::unlink(temporaryPath.c_str());
        return -1;
    }
    return fd;
}

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error,
                         WritePace pace) {
    std::string temporaryPath;
    std::string problem;
    const int fd = createTemporaryBeside(path, temporaryPath, problem);
    if (fd < 0) return fail(error, problem);
    // Later steps run only while problem is empty, but close always runs so the descriptor is
    // released; the first problem is the one reported.
    if (!writeAll(fd, contents, pace)) problem = describe("cannot write", temporaryPath);
    if (problem.empty() && ::fsync(fd) != 0) problem = describe("cannot flush", temporaryPath);
    if (::close(fd) != 0 && problem.empty()) problem = describe("cannot close", temporaryPath);
    if (problem.empty() && std::rename(temporaryPath.c_str(), path.c_str()) != 0)
        problem = describe("cannot replace", path);
    if (problem.empty()) return true;
    ::unlink(temporaryPath.c_str());
    return fail(error, problem);
}

std::string atomicTemporaryTarget(const std::string& name) {
    const size_t tail = kUniqueTail.size();
    // ".pilot.a1B2c3" gives "pilot"; the minimum of tail + 3 characters leaves room for both dots
    // and a one-character target.
    if (name.size() < tail + 3 || name.front() != '.' || name[name.size() - tail - 1] != '.') return "";
    const bool unique = std::all_of(name.end() - static_cast<long>(tail), name.end(),
                                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    return unique ? name.substr(1, name.size() - tail - 2) : "";
}

bool writesThrough(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so any symlink is written through; a path that lstat fails on
    // is replaced atomically.
    return ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

bool writeOutputFile(const std::string& path, const std::string& contents, std::string& error) {
    if (!writesThrough(path)) return writeFileAtomically(path, contents, &error);
    // No O_CREAT or O_TRUNC: the existing target is opened as it is and written from its start.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(&error, describe("cannot open", path));
    bool ok = writeAll(fd, contents);
    if (!ok) error = describe("cannot write", path);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = describe("cannot close", path);
    }
    return ok;
}

}  // namespace vantrell
