#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrell {

// Reads the game's binary encoding (see BinaryWriter) from a whole file held in memory.
// Every read is bounded: a text whose stored length exceeds 500 (499 characters and the
// zero byte), a count outside 0..capacity, or a read past the end fails instead of
// overrunning. After the first failure the reader stays failed, later reads return 0 or "",
// and error() says what failed at which byte offset.
class BinaryReader {
public:
    BinaryReader() = default;
    explicit BinaryReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // A missing or unreadable file, or one that is not a regular file of at most
    // kMaxFileBytes, gives a failed reader.
    static BinaryReader fromFile(const std::string& path);

    int32_t readInt(const char* what = "int");
    double readDouble(const char* what = "real");
    std::string readText(const char* what = "text");
    // A list count: refused when negative, above capacity, or more entries of at least
    // entryBytes each than the bytes left could hold, so nothing is allocated for a list the
    // file cannot contain.
    int32_t readCount(int32_t capacity, size_t entryBytes, const char* what = "count");

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    size_t offset() const { return offset_; }
    size_t size() const { return bytes_.size(); }
    bool atEnd() const { return offset_ >= bytes_.size(); }
    // Marks the reader failed with a message of the caller's (for checks it makes itself).
    void fail(const std::string& message);

    static constexpr int32_t kMaxStoredText = 500;
    // The fewest bytes each kind of value takes in a file.
    static constexpr size_t kIntBytes = 4;
    static constexpr size_t kRealBytes = 8;
    static constexpr size_t kEmptyTextBytes = kIntBytes + 1;
    // Far above any galaxy or pilot file the game writes.
    static constexpr size_t kMaxFileBytes = 16u << 20;

private:
    bool take(size_t n, const char* what);

    std::vector<uint8_t> bytes_;
    size_t offset_ = 0;
    bool ok_ = true;
    std::string error_;
};

}  // namespace vantrell
