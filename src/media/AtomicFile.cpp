#include "media/AtomicFile.h"

#include <unistd.h>

#include <cstdio>

namespace vantrell {

namespace {

// The whole contents reach the disk, or the temporary file is gone again.
bool writeTemporary(const std::string& temporary, const std::string& contents) {
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    written = written && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    if (!written) std::remove(temporary.c_str());
    return written;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    if (!writeTemporary(temporary, contents)) return false;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace vantrell
