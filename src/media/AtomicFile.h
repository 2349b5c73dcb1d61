#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace vantrell {

// A test aid, off unless asked for: the contents are written in pieces with a pause after
// each, so that a test can stop the game in the middle of a write.
struct WritePace {
    static constexpr size_t kPieceBytes = 1024;
    std::chrono::milliseconds pause{0};
};

// Replaces path with the whole contents so that a crash, a full disk or a planted file never
// leaves a half-written or misdirected save: the contents go to a new temporary file beside
// path (created exclusively under a unique name, so a symlink planted there is never
// followed), are flushed to disk and closed with every error checked, and only then renamed
// over path. On any failure the old file stays as it was, the temporary is removed, and the
// answer is false with the reason in error (when given).
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error = nullptr,
                         WritePace pace = {});

// A new, empty file beside path under the temporary name writeFileAtomically uses:
// its open descriptor, or -1 with the reason in error.
int createTemporaryBeside(const std::string& path, std::string& temporaryPath, std::string& error);

// The name of the file a temporary of writeFileAtomically was meant to replace, when name
// has the shape of one ("." + target + "." + six letters or digits); otherwise empty.
std::string atomicTemporaryTarget(const std::string& name);

// Writes an output the player or a tool asked for (a screenshot, a dump): a plain file or a
// new name is replaced atomically as above; anything else already at path (a device, a pipe,
// a link such as /dev/stdout) is written through, checking every write and the close. Either
// way a full disk is a failure, never an empty file reported as written.
bool writeOutputFile(const std::string& path, const std::string& contents, std::string& error);

// Whether path names something other than a plain file (a link, a device, a pipe, a folder):
// an output is written through it, never replaced by a rename that would take its name.
bool writesThrough(const std::string& path);

}  // namespace vantrell
