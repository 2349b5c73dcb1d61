/*
 * Opens the path without blocking, checks with fstat that it is a regular file within the limit,
 * then reads it into a string sized from that check. Bytes beyond that size go to a scratch buffer
 * and are appended, so a file that grew after fstat is still caught by the running count. A local
 * descriptor holder closes the file on every return.
 */
#include "media/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrell {

namespace {

// Owns one descriptor and closes it on scope exit; copying is deleted so no two holders close the
// same descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

bool BoundedFile::read(const std::string& path, size_t maxBytes, std::string& contents, std::string& error) {
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        // If fstat itself failed, info stays zeroed, so the message is "is not a regular file".
        error = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return false;
    }
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error = tooLarge;
        return false;
    }
    std::string result(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    // The file may grow while it is read: one byte past the limit is enough to refuse it.
    char probe[4096];
    for (;;) {
        // Once the presized string is full, reads go to probe and its bytes are appended.
        const bool intoResult = done < result.size();
        char* into = intoResult ? result.data() + done : probe;
        const size_t room = intoResult ? result.size() - done : sizeof(probe);
        const ssize_t n = ::read(file.get(), into, room);
        // A read broken by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("cannot read the file: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        if (!intoResult) result.append(probe, static_cast<size_t>(n));
        done += static_cast<size_t>(n);
        if (done > maxBytes) {
            error = tooLarge;
            return false;
        }
    }
    // Trims the string when the file shrank after fstat and fewer bytes arrived than it reported.
    result.resize(done);
    contents = std::move(result);
    return true;
}

}  // namespace vantrell
