/*
 * Decodes little-endian values from an in-memory copy of a file, with take as the one bounds check
 * every read passes through. Once fail has recorded a cause, take refuses everything, so reads
 * return 0 or "" and the first message stays.
 */
#include "media/BinaryReader.h"

#include <cstdio>
#include <cstring>

#include "media/BoundedFile.h"

namespace vantrell {

BinaryReader BinaryReader::fromFile(const std::string& path) {
    std::string contents, error;
    if (!BoundedFile::read(path, kMaxFileBytes, contents, error)) {
        BinaryReader failed;
        failed.fail(error);
        return failed;
    }
    return BinaryReader(std::vector<uint8_t>(contents.begin(), contents.end()));
}

void BinaryReader::fail(const std::string& message) {
    if (!ok_) return;  // keep the first cause
    ok_ = false;
    error_ = message;
}

bool BinaryReader::take(size_t n, const char* what) {
    if (!ok_) return false;
    // Written as size minus offset so the subtraction cannot wrap, since offset only advances
    // after a successful take.
    if (bytes_.size() - offset_ < n) {
        fail(std::string("file ends at byte ") + std::to_string(bytes_.size()) + " while reading " + what + " at byte " +
             std::to_string(offset_));
        return false;
    }
    return true;
}

int32_t BinaryReader::readInt(const char* what) {
    if (!take(4, what)) return 0;
    uint32_t v = 0;
    // Byte 0 is the lowest: bytes 01 00 00 00 read as 1, and FF FF FF FF read as -1 after the
    // signed cast.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[offset_ + i]) << (8 * i);
    offset_ += 4;
    return static_cast<int32_t>(v);
}

double BinaryReader::readDouble(const char* what) {
    if (!take(8, what)) return 0.0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(bytes_[offset_ + i]) << (8 * i);
    offset_ += 8;
    double d;
    std::memcpy(&d, &v, sizeof(d));
    return d;
}

std::string BinaryReader::readText(const char* what) {
    // start is the offset of the length field itself, so the message points at that field rather
    // than past it.
    const size_t start = offset_;
    const int32_t n = readInt(what);
    if (!ok_) return "";
    // The stored length counts the zero byte, so 1 is an empty text and 500 allows 499 characters.
    if (n < 1 || n > kMaxStoredText) {
        fail(std::string("bad length ") + std::to_string(n) + " of " + what + " at byte " + std::to_string(start) +
             " (allowed 1.." + std::to_string(kMaxStoredText) + ")");
        return "";
    }
    if (!take(static_cast<size_t>(n), what)) return "";
    const char* chars = reinterpret_cast<const char*>(bytes_.data() + offset_);
    offset_ += static_cast<size_t>(n);
    // Like the game's fixed buffer, the text ends at the first zero byte.
    return std::string(chars, strnlen(chars, static_cast<size_t>(n)));
}

int32_t BinaryReader::readCount(int32_t capacity, size_t entryBytes, const char* what) {
    const size_t start = offset_;
    const int32_t n = readInt(what);
    if (!ok_) return 0;
    if (n < 0 || n > capacity) {
        fail(std::string("bad ") + what + " " + std::to_string(n) + " at byte " + std::to_string(start) + " (allowed 0.." +
             std::to_string(capacity) + ")");
        return 0;
    }
    const size_t left = bytes_.size() - offset_;
    // Divides instead of multiplying so a large n cannot overflow. For example, 1000 entries of 8
    // bytes with 40 bytes left fail because 1000 > 5. An entryBytes of 0 skips this test.
    if (entryBytes > 0 && static_cast<size_t>(n) > left / entryBytes) {
        fail(std::string("bad ") + what + " " + std::to_string(n) + " at byte " + std::to_string(start) +
             ": " + std::to_string(n) + " entries of at least " + std::to_string(entryBytes) +
             " bytes do not fit in the " + std::to_string(left) + " bytes left");
        return 0;
    }
    return n;
}

}  // namespace vantrell
