#include "media/BinaryWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace vantrell {

void BinaryWriter::writeInt(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

void BinaryWriter::writeDouble(double value) {
    uint64_t v;
    static_assert(sizeof(v) == sizeof(value));
    std::memcpy(&v, &value, sizeof(v));
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

void BinaryWriter::writeText(const std::string& text) {
    const std::string cut = text.substr(0, std::min(text.size(), kMaxTextLength));
    writeInt(static_cast<int32_t>(cut.size() + 1));
    bytes_.insert(bytes_.end(), cut.begin(), cut.end());
    bytes_.push_back(0);
}

bool BinaryWriter::saveTo(const std::string& path, std::string& error) const {
    const std::string temporary = path + ".tmp";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(temporary.c_str(), "wb"), &std::fclose);
        if (!file) {
            error = "cannot create " + temporary;
            return false;
        }
        if (std::fwrite(bytes_.data(), 1, bytes_.size(), file.get()) != bytes_.size() || std::fflush(file.get()) != 0) {
            error = "cannot write " + temporary;
            file.reset();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace vantrell
