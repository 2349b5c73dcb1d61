#include "PictureFiles.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace forge {

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Below this coverage a pixel counts as background in a keyed file.
constexpr float kKeyCoverage = 0.5f / 255.0f * 40.0f;

int keyDistance(const uint8_t c[3], Key key) {
    return std::abs(c[0] - key.r) + std::abs(c[1] - key.g) + std::abs(c[2] - key.b);
}

void putLe16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void putLe32(std::vector<uint8_t>& out, uint32_t v) {
    putLe16(out, v & 0xffff);
    putLe16(out, v >> 16);
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
}

}  // namespace

void flattenForKey(const Rgba& c, Key key, uint8_t out[3]) {
    // Anti-aliased edges blend towards a dark matte, never towards the key, so a green- or
    // red-keyed ship has no green or red rim.
    const Rgba matte = rgb(0.03f, 0.03f, 0.04f);
    const Rgba flat = mix(matte, c, std::clamp(c.a, 0.0f, 1.0f));
    out[0] = toByte(flat.r);
    out[1] = toByte(flat.g);
    out[2] = toByte(flat.b);
    // A black key only needs the exact colour avoided (dark edges vanish into space anyway);
    // bright keys need a margin so near-key shades do not read as a fringe.
    const int margin = (key == kKeyBlack) ? 1 : 90;
    for (int step = 0; step < 64 && keyDistance(out, key) < margin; ++step) {
        for (int i = 0; i < 3; ++i) {
            const int k = i == 0 ? key.r : i == 1 ? key.g : key.b;
            // Move each channel away from the key's value for that channel.
            int v = out[i] + (k >= 128 ? -6 : 6);
            out[i] = static_cast<uint8_t>(std::clamp(v, 0, 255));
        }
    }
}

bool writePng(const std::string& path, const Image& img) {
    std::vector<uint8_t> px(static_cast<size_t>(img.width()) * img.height() * 4);
    size_t i = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Rgba& c = img.at(x, y);
            px[i++] = toByte(c.r);
            px[i++] = toByte(c.g);
            px[i++] = toByte(c.b);
            px[i++] = toByte(c.a);
        }
    return stbi_write_png(path.c_str(), img.width(), img.height(), 4, px.data(), img.width() * 4) != 0;
}

bool writeKeyedPng(const std::string& path, const Image& img, Key key) {
    std::vector<uint8_t> px(static_cast<size_t>(img.width()) * img.height() * 4);
    size_t i = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Rgba& c = img.at(x, y);
            const uint8_t a = toByte(c.a);
            if (a == 0) {
                px[i++] = key.r;
                px[i++] = key.g;
                px[i++] = key.b;
                px[i++] = 0;
                continue;
            }
            uint8_t flat[3];
            // Keep the painted colour (not flattened) so edges blend cleanly; only keep it
            // clear of the key.
            flattenForKey(Rgba{c.r, c.g, c.b, 1.0f}, key, flat);
            px[i++] = flat[0];
            px[i++] = flat[1];
            px[i++] = flat[2];
            px[i++] = a;
        }
    return stbi_write_png(path.c_str(), img.width(), img.height(), 4, px.data(), img.width() * 4) != 0;
}

bool writeJpeg(const std::string& path, const Image& img, Rgba background, int quality) {
    std::vector<uint8_t> px(static_cast<size_t>(img.width()) * img.height() * 3);
    size_t i = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Rgba& c = img.at(x, y);
            const Rgba flat = mix(background, Rgba{c.r, c.g, c.b, 1}, std::clamp(c.a, 0.0f, 1.0f));
            px[i++] = toByte(flat.r);
            px[i++] = toByte(flat.g);
            px[i++] = toByte(flat.b);
        }
    return stbi_write_jpg(path.c_str(), img.width(), img.height(), 3, px.data(), quality) != 0;
}

bool writeBmp(const std::string& path, const Image& img, Key key) {
    const int w = img.width(), h = img.height();
    const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(h);
    std::vector<uint8_t> out;
    out.reserve(54 + dataBytes);
    out.push_back('B');
    out.push_back('M');
    putLe32(out, 54 + dataBytes);
    putLe32(out, 0);
    putLe32(out, 54);
    putLe32(out, 40);
    putLe32(out, static_cast<uint32_t>(w));
    putLe32(out, static_cast<uint32_t>(h));  // positive height: rows stored bottom-up
    putLe16(out, 1);
    putLe16(out, 24);
    putLe32(out, 0);
    putLe32(out, dataBytes);
    putLe32(out, 2835);
    putLe32(out, 2835);
    putLe32(out, 0);
    putLe32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Rgba& c = img.at(x, y);
            uint8_t p[3] = {key.r, key.g, key.b};
            if (c.a >= kKeyCoverage) flattenForKey(c, key, p);
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return writeBytes(path, out);
}

}  // namespace forge
