#pragma once

#include <cstdint>
#include <string>

#include "Image.h"

namespace forge {

// An exact 8-bit colour, used for colour keys: the game makes pixels of exactly this colour
// transparent.
struct Key {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Key&) const = default;
};

inline constexpr Key kKeyBlack{0, 0, 0};
inline constexpr Key kKeyRed{255, 0, 0};
inline constexpr Key kKeyGreen{0, 255, 0};
inline constexpr Key kKeyBlue{0, 0, 255};
inline constexpr Key kKeyPanelDark{0, 0, 0x66};

// Writers return false when the file cannot be written. All of them produce the same bytes
// for the same picture.
bool writePng(const std::string& path, const Image& img);
// The background shows through where the picture is transparent.
bool writeJpeg(const std::string& path, const Image& img, Rgba background = rgb(0, 0, 0), int quality = 92);
// 24-bit BMP for colour-keyed art: transparent pixels become exactly the key; painted pixels
// are flattened onto a dark matte and kept clear of the key colour so no hole or fringe of
// it appears inside the subject.
bool writeBmp(const std::string& path, const Image& img, Key key);
// PNG sheet with a colour key: the background is the key colour at zero alpha, so the sheet
// draws correctly whether the game keys it or just blends it; edges keep smooth alpha.
bool writeKeyedPng(const std::string& path, const Image& img, Key key);

// The 8-bit colour a painted pixel gets in a keyed file (flattened onto the matte and nudged
// away from the key). Exposed for the tests.
void flattenForKey(const Rgba& c, Key key, uint8_t out[3]);

}  // namespace forge
