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

// Writes the whole contents straight to path (which may be a device or a pipe, as harness
// outputs may be), checking every write, the flush and the close: a full disk is a failure,
// never an empty file reported as written.
bool writeFileChecked(const std::string& path, const std::string& contents, std::string& error);

}  // namespace vantrell
