/*
 * Reads and writes the recording file: a fixed first line, "# key value" header lines with
 * embedded user files in Base64, a "# body" line, the recorded body and a closing line. The
 * closing line holds the byte count and a running digest of everything before it, plus the last
 * frame, and it can be formatted into a fixed buffer through the signal_safe helpers. parse
 * accepts a file only when that closing line, rebuilt from the counted bytes, matches exactly;
 * only then does it read the header and body.
 */
#include "shell/RecordingFile.h"

#include <sstream>

#include "media/BoundedFile.h"
#include "shell/SignalSafeText.h"

namespace vantrell {

namespace {

// This is the standard Base64 alphabet: a character's position is its 6-bit value.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* kBodyLine = "# body";

// An empty file is written as "-", so the line keeps its shape.
std::string toBase64(const std::string& bytes) {
    if (bytes.empty()) return "-";
    std::string text;
    // Every started group of three bytes becomes four characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of n bytes gives n+1 characters and 3-n '=' signs, so 4 bytes encode as 8
        // characters, the last two of them '='.
        for (size_t k = 0; k < 4; ++k) text += k <= n ? kBase64[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

bool fromBase64(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text == "-") return true;
    // Only whole four-character groups are accepted.
    if (text.empty() || text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const char* at = c == '=' ? nullptr : std::char_traits<char>::find(kBase64, 64, c);
            // A '=' counts only in the third or fourth place of the last group, and any character
            // after a '=' is refused.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
            } else if (!at || padding > 0) {
                return false;
            }
            group = group << 6 | (at ? static_cast<uint32_t>(at - kBase64) : 0u);
        }
        // One '=' leaves two bytes of the group, and two leave one.
        for (int k = 0; k < 3 - padding; ++k) bytes += static_cast<char>(group >> (16 - 8 * k) & 0xff);
    }
    return true;
}

// A pilot's or a file's name as the header may name it: inside the user folder, no way up.
bool safeName(const std::string& name) {
    // Absolute names, any ".." and control characters are refused.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        if (static_cast<unsigned char>(c) < ' ') return false;
    }
    return true;
}

bool readHeaderLine(const std::string& line, RecordingFile& recording, std::string& problem) {
    // substr(2) drops the "# " that the caller already matched.
    std::istringstream in(line.substr(2));
    std::string key;
    in >> key;
    if (key == "version") return static_cast<bool>(in >> recording.version);
    if (key == "seed") return static_cast<bool>(in >> recording.seed);
    if (key == "started") return static_cast<bool>(in >> recording.startTime);
    // The >> operator reads one word, so a header name stops at the first space.
    if (key == "name") return static_cast<bool>(in >> recording.name) && safeName(recording.name);
    if (key == "file") {
        // The contents first: a pilot's name may hold spaces, and takes the rest of the line.
        std::string text;
        std::string name;
        std::string bytes;
        in >> text;
        std::getline(in >> std::ws, name);
        if (!safeName(name)) {
            problem = "a file of the header has no usable name";
            return false;
        }
        // An embedded file over kMaxEmbeddedBytes is refused like a damaged one.
        if (!fromBase64(text, bytes) || bytes.size() > RecordingFile::kMaxEmbeddedBytes) {
            problem = "the header's file " + name + " is damaged";
            return false;
        }
        recording.files.emplace_back(name, bytes);
        return true;
    }
    // Unknown keys pass, so any other "# " line is free text.
    return true;  // a comment
}

}  // namespace

const std::vector<std::string>& RecordingFile::userFiles() {
    static const std::vector<std::string> files = {"controls.txt", "defaultcontrols.txt", "window.txt",
                                                   "pilots/lastpilot"};
    return files;
}

std::string RecordingFile::header() const {
    std::string text = std::string(kFirstLine) + "\n# version " + version + "\n# seed " + std::to_string(seed) +
                       "\n# started " + std::to_string(startTime) + "\n# name " + name + "\n";
    // Each file line puts the name last, matching readHeaderLine's rest-of-line read.
    for (const auto& [name, bytes] : files) text += "# file " + toBase64(bytes) + " " + name + "\n";
    return text + kBodyLine + "\n";
}

size_t RecordingFile::formatClosingLine(char* line, size_t capacity, uint64_t bytes, uint64_t digest, long lastFrame) {
    using namespace signal_safe;
    // The line is the end mark, the byte count, a space, the hex digest, a space, the last frame
    // and a newline; each step starts at the length the previous one returned.
    size_t n = putText(line, 0, capacity, kEndMark);
    n = putNumber(line, n, capacity, static_cast<int64_t>(bytes));
    n = putHex(line, putText(line, n, capacity, " "), capacity, digest);
    n = putNumber(line, putText(line, n, capacity, " "), capacity, lastFrame);
    return putText(line, n, capacity, "\n");
}

std::string RecordingFile::closingLine(uint64_t bytes, uint64_t digest, long lastFrame) {
    char line[kClosingLineBytes];
    return std::string(line, formatClosingLine(line, sizeof line, bytes, digest, lastFrame));
}

std::string RecordingFile::savedSoFarName(const std::string& name, long frame) {
    // Name "run" at frame 120 gives "run-upto-120" followed by the extension.
    return name + "-upto-" + std::to_string(frame) + kExtension;
}

bool RecordingFile::read(const std::string& path, std::string& error) {
    std::string bytes;
    // A file over kMaxFileBytes, or one that cannot be read, stops here with the path in front of
    // the error.
    if (!BoundedFile::read(path, kMaxFileBytes, bytes, error)) {
        error = path + ": the recording " + error;
        return false;
    }
    return parse(bytes, path, error);
}

bool RecordingFile::parse(const std::string& bytes, const std::string& name, std::string& error) {
    const auto refuse = [&](const std::string& why) {
        error = name + ": " + why + "; it cannot be replayed";
        return false;
    };
    if (!bytes.starts_with(std::string(kFirstLine) + "\n")) return refuse("this is not a recording of the game");
    // The closing line is the last line, and it must count and digest all that comes before.
    const size_t endAt = bytes.rfind(std::string("\n") + kEndMark);
    if (endAt == std::string::npos || bytes.back() != '\n')
        return refuse("the recording is cut short (" + std::to_string(bytes.size()) + " bytes, no closing line)");
    const size_t closingAt = endAt + 1;
    std::istringstream closing(bytes.substr(closingAt + std::string(kEndMark).size()));
    uint64_t count = 0;
    std::string digest;
    char extra = 0;
    // The count, digest and frame must parse with nothing after them, and the line rebuilt from
    // them must equal the file's tail byte for byte. lastFrame is filled in along the way.
    if (!(closing >> count >> digest >> lastFrame) || (closing >> extra) || count != closingAt ||
        closingLine(count, continueDigest(kDigestStart, bytes.data(), closingAt), lastFrame) !=
            bytes.substr(closingAt)) {
        return refuse("the recording is cut short or damaged (its closing line does not match the " +
                      std::to_string(closingAt) + " bytes before it)");
    }
    std::istringstream lines(bytes.substr(0, closingAt));
    std::string line;
    std::string problem;
    bool inBody = false;
    std::ostringstream body;
    // Before the body line, only "# " lines are read and other lines are skipped; after it, every
    // line is copied with its newline.
    while (std::getline(lines, line)) {
        if (inBody) {
            body << line << '\n';
        } else if (line == kBodyLine) {
            inBody = true;
        } else if (line.starts_with("# ") && !readHeaderLine(line, *this, problem)) {
            return refuse(problem.empty() ? "its header line '" + line.substr(0, 40) + "' is damaged" : problem);
        }
    }
    if (!inBody) return refuse("the recording has no body");
    this->body = body.str();
    return true;
}

}  // namespace vantrell
