#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrell {

// Decodes a picture file with the same decoder the game uses, for checking data files
// without a window. Pixels come out as RGBA bytes, row by row from the top.
class PictureProbe {
public:
    static bool size(const std::string& path, int& width, int& height, std::string& error);
    static bool pixels(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba, std::string& error);
};

}  // namespace vantrell
