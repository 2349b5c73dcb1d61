#include "media/AtomicFile.h"

#include <cstdio>
#include <memory>

namespace vantrell {

bool writeFileAtomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(temporary.c_str(), "wb"), &std::fclose);
        if (!file) return false;
        const bool written = std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
        if (!written || std::fflush(file.get()) != 0) {
            file.reset();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace vantrell
