#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vantrell {

// A session's recording as a file holds it: a header of comment lines (the format, the
// game's version, the seed drawn, the start time, the user files the session started from,
// each embedded whole), a body of harness script lines (every input on the frame it was
// polled and every frame's time step) and a closing line that counts and digests every byte
// before it, so that a recording cut anywhere is told from a whole one.
struct RecordingFile {
    static constexpr const char* kFirstLine = "# vantrell recording 1";
    static constexpr const char* kEndMark = "# end ";
    static constexpr const char* kExtension = ".vrec";
    static constexpr const char* kFolder = "recordings/";
    // The user files a session starts from, relative to the user folder; pilots are added
    // by pattern.
    static const std::vector<std::string>& userFiles();
    // The largest embedded file and the largest recording read.
    static constexpr size_t kMaxEmbeddedBytes = 1u << 20;
    static constexpr size_t kMaxFileBytes = 256u << 20;

    std::string version;
    uint32_t seed = 0;
    int64_t startTime = 0;
    // The session's name: its file's in recordings/, without the extension.
    std::string name;
    // Name relative to the user folder, and contents.
    std::vector<std::pair<std::string, std::string>> files;
    // The harness script lines of the body.
    std::string body;
    long lastFrame = 0;

    // The header's text, ending with the line that opens the body.
    std::string header() const;
    // The closing line for a recording of these bytes whose last frame is lastFrame.
    static std::string closingLine(uint64_t bytes, uint64_t digest, long lastFrame);
    // The same line written into a buffer without allocating, for the crash path; its length.
    static constexpr size_t kClosingLineBytes = 96;
    static size_t formatClosingLine(char* line, size_t capacity, uint64_t bytes, uint64_t digest, long lastFrame);
    // The file F11 saves the recording so far in, at that frame.
    static std::string savedSoFarName(const std::string& name, long frame);
    // Reads a whole, untouched recording; false with "PATH: why" in error otherwise.
    bool read(const std::string& path, std::string& error);
    // The same for a recording's bytes; name stands for the file in messages.
    bool parse(const std::string& bytes, const std::string& name, std::string& error);
};

// 64-bit FNV-1a, continued over more bytes: what the closing line digests. Safe in a signal
// handler.
constexpr uint64_t kDigestStart = 14695981039346656037ull;
inline uint64_t continueDigest(uint64_t digest, const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        digest ^= static_cast<unsigned char>(bytes[i]);
        digest *= 1099511628211ull;
    }
    return digest;
}

}  // namespace vantrell
