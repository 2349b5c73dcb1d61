#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Image.h"
#include "PictureFiles.h"

namespace forge {

// Where the forge writes and what it has written. Every generator writes through one shared
// Output; it is safe to use from several threads, and the review sheet it collects is sorted
// by file name, so thread timing never changes a byte of the result.
class Output {
public:
    explicit Output(const std::string& appFolder);

    const std::string& artFolder() const { return art_; }
    const std::string& soundFolder() const { return sound_; }
    const std::string& dataFolder() const { return data_; }

    // Names are relative to the art folder ("gui/planeticon.bmp").
    void png(const std::string& name, const Image& img);
    void keyedPng(const std::string& name, const Image& img, Key key);
    void bmp(const std::string& name, const Image& img, Key key);
    void jpeg(const std::string& name, const Image& img, Rgba background = rgb(0, 0, 0));
    // Mono 16-bit samples in -1..1.
    void wav(const std::string& name, const std::vector<float>& samples, int rate);
    // Adds a picture to the review sheet only (samples, previews); nothing is written.
    void review(const std::string& name, const Image& img);
    // Any other file: a full path the caller wrote itself, recorded for error reporting.
    void fail(const std::string& what);

    struct SheetEntry {
        std::string name;
        Image thumb;
    };
    std::vector<SheetEntry> sheetEntries() const;  // sorted by name
    std::vector<std::string> failures() const;
    int filesWritten() const;

private:
    void record(const std::string& name, const Image& img, bool ok);

    std::string art_, sound_, data_;
    mutable std::mutex mutex_;
    std::vector<SheetEntry> sheet_;
    std::vector<std::string> failures_;
    int written_ = 0;
};

}  // namespace forge
