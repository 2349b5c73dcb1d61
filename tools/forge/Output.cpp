/*
 * Implements Output. The constructor fixes three folders under the app folder and creates the art
 * folder's gui subfolder and the sound folder; errors are ignored and surface later as failed
 * writes. Each picture method passes the full path to its write function and hands the result to
 * record, which builds a thumbnail and then, under mutex_, either counts the file and keeps the
 * thumbnail or logs a failure. wav, review and fail take the same lock for their single update,
 * and the getters lock and return copies.
 */
#include "Output.h"

#include <algorithm>
#include <filesystem>

#include "WaveFile.h"

namespace forge {

namespace fs = std::filesystem;

Output::Output(const std::string& appFolder) {
    const fs::path app(appFolder);
    // Trailing slashes let names be appended by plain string concatenation.
    art_ = (app / "data" / "graphics" / "standard").string() + "/";
    sound_ = (app / "data" / "sounds").string() + "/";
    data_ = (app / "data").string() + "/";
    // The error_code overloads report failures without throwing.
    std::error_code ec;
    fs::create_directories(fs::path(art_) / "gui", ec);
    fs::create_directories(sound_, ec);
}

void Output::record(const std::string& name, const Image& img, bool ok) {
    // Thumbnails keep the review sheet small; big pictures are reduced to fit 160 × 160.
    Image thumb;
    // k is the largest scale within 1 that fits 160 px high and 820 px wide. A 256 × 256 image
    // gets k 0.625, giving 160 × 160; a 1024 × 64 sheet gets 0.8, giving 819 × 51.
    const float k = std::min({1.0f, 160.0f / img.height(), 820.0f / img.width()});
    if (k < 1.0f) {
        thumb = img.resized(std::max(1, static_cast<int>(img.width() * k)), std::max(1, static_cast<int>(img.height() * k)));
    } else {
        thumb = img;
    }
    // Locking only after the resize keeps threads from waiting on each other's thumbnails.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ok) {
        failures_.push_back("cannot write " + name);
        return;
    }
    ++written_;
    sheet_.push_back(SheetEntry{name, std::move(thumb)});
}

void Output::png(const std::string& name, const Image& img) { record(name, img, writePng(art_ + name, img)); }

void Output::keyedPng(const std::string& name, const Image& img, Key key) {
    record(name, img, writeKeyedPng(art_ + name, img, key));
}

void Output::bmp(const std::string& name, const Image& img, Key key) { record(name, img, writeBmp(art_ + name, img, key)); }

void Output::jpeg(const std::string& name, const Image& img, Rgba background) {
    // The thumbnail is built from a copy flattened over background by each pixel's alpha, so a
    // pixel with alpha 0.5 shows halfway between the two. The JPEG writer receives the original
    // image and the background.
    Image flat(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Rgba& c = img.at(x, y);
            flat.at(x, y) = mix(background, Rgba{c.r, c.g, c.b, 1}, c.a);
            flat.at(x, y).a = 1;
        }
    record(name, flat, writeJpeg(art_ + name, img, background));
}

void Output::wav(const std::string& name, const std::vector<float>& samples, int rate) {
    // The write happens outside the lock; only the counters are guarded.
    const bool ok = writeWave(sound_ + name, samples, rate);
    std::lock_guard<std::mutex> lock(mutex_);
    if (ok)
        ++written_;
    else
        failures_.push_back("cannot write " + name);
}

void Output::review(const std::string& name, const Image& img) {
    // The copy is made before locking to keep the critical section short.
    Image copy = img;
    std::lock_guard<std::mutex> lock(mutex_);
    sheet_.push_back(SheetEntry{name, std::move(copy)});
}

void Output::fail(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    failures_.push_back(what);
}

std::vector<Output::SheetEntry> Output::sheetEntries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<SheetEntry> out = sheet_;
    std::sort(out.begin(), out.end(), [](const SheetEntry& a, const SheetEntry& b) { return a.name < b.name; });
    return out;
}

std::vector<std::string> Output::failures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

int Output::filesWritten() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

}  // namespace forge
