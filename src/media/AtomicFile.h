#pragma once

#include <string>

namespace vantrell {

// Writes the whole contents to a temporary file beside path and renames it over path, so
// a crash mid-write never leaves a half-written file behind. False when any step fails.
bool writeFileAtomically(const std::string& path, const std::string& contents);

}  // namespace vantrell
