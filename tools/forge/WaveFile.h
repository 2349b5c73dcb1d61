#pragma once

#include <string>
#include <vector>

namespace forge {

// Writes mono 16-bit PCM; samples are clamped to -1..1.
bool writeWave(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace forge
