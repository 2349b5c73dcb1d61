/*
 * Checks the files of the data manifest against the disk. run walks every entry and reports a
 * missing file; otherwise it sends the file by kind to a picture, glyph table, WAV or galaxy
 * check, and it counts the failures. Each check returns false with a fragment in problem, which
 * run prints after the file's path, so each fragment starts with a verb.
 */
#include "shell/DataCheck.h"

#include <filesystem>
#include <set>
#include <vector>

#include "galaxy/GalaxyCheck.h"
#include "galaxy/GalaxyFile.h"
#include "media/BoundedFile.h"
#include "media/GlyphTable.h"
#include "media/PictureProbe.h"
#include "shell/DataManifest.h"

namespace vantrell {

namespace fs = std::filesystem;

namespace {

// The longest sound the game plays is a few seconds of 16-bit audio.
constexpr size_t kMaxWaveBytes = 64u << 20;

// Little-endian reads. The caller keeps the bytes read inside b: checkWave does this through its
// at + 8 bound and its chunk size test.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

bool checkPicture(const std::string& full, const DataEntry& e, std::string& problem) {
    int w = 0, h = 0;
    if (!PictureProbe::size(full, w, h, problem)) return false;
    // An entry with width 0, such as the font pictures, only has to decode; its size is not
    // compared.
    if (e.width > 0 && (w != e.width || h != e.height)) {
        problem = "is " + std::to_string(w) + " x " + std::to_string(h) + ", expected " + std::to_string(e.width) + " x " +
                  std::to_string(e.height) + (e.frameCount > 1 ? " (" + std::to_string(e.frameCount) + " frames of " + std::to_string(e.frameWidth) +
                                                                      " x " + std::to_string(e.frameHeight) + ")"
                                                                : "");
        return false;
    }
    // The whole frames that fit across and down must cover frameCount. For example, a 768 x 24
    // sheet of 24 x 24 frames holds 32 x 1 = 32.
    if (e.frameCount > 1) {
        const int perRow = w / e.frameWidth, rows = h / e.frameHeight;
        if (perRow * rows < e.frameCount) {
            problem = "holds " + std::to_string(perRow * rows) + " frames, expected " + std::to_string(e.frameCount);
            return false;
        }
    }
    return true;
}

bool checkGlyphs(const std::string& app, const DataEntry& e, std::string& problem) {
    std::vector<Glyph> glyphs;
    if (!GlyphTable::read(app + e.path, glyphs)) {
        problem = "is not a complete glyph table";
        return false;
    }
    // The count must match exactly; both fewer and more glyphs fail.
    if (static_cast<int>(glyphs.size()) != e.frameCount) {
        problem = "has " + std::to_string(glyphs.size()) + " glyphs, expected " + std::to_string(e.frameCount);
        return false;
    }
    int w = 0, h = 0;
    std::string error;
    if (!PictureProbe::size(app + e.companion, w, h, error)) {
        problem = "describes " + e.companion + ", which " + error;
        return false;
    }
    std::set<int> codes;
    // Edges are inclusive and must lie inside the companion picture, so left 10 and right 19 must
    // come with width 10.
    for (const Glyph& g : glyphs) {
        if (g.left < 0 || g.top < 0 || g.right >= w || g.bottom >= h || g.right < g.left || g.bottom < g.top ||
            g.width != g.right - g.left + 1 || g.height != g.bottom - g.top + 1) {
            problem = "glyph '" + std::string(1, static_cast<char>(g.code)) + "' does not fit " + e.companion;
            return false;
        }
        // A repeated character code fails the table even when both rectangles fit.
        if (!codes.insert(g.code).second) {
            problem = "lists glyph '" + std::string(1, static_cast<char>(g.code)) + "' twice";
            return false;
        }
    }
    return true;
}

bool checkGalaxy(const std::string& app, const std::string& path, std::string& problem) {
    GalaxyData data;
    if (!GalaxyFile::read(app + path, data, problem) || !GalaxyCheck::validate(data, problem)) return false;
    // Planets are checked only after the file reads and validates. The first planet whose picture
    // is missing from the art folder ends the check.
    for (const GalaxySystem& s : data.systems)
        for (const GalaxyPlanet& p : s.planets)
            if (!fs::exists(app + DataManifest::artPath(p.imageFile))) {
                problem = "planet " + p.name + " of " + s.name + " shows " + p.imageFile + ", which is missing";
                return false;
            }
    return true;
}

}  // namespace

bool DataCheck::checkWave(const std::string& path, std::string& problem) {
    std::string bytes;
    if (!BoundedFile::read(path, kMaxWaveBytes, bytes, problem)) return false;
    const std::vector<uint8_t> b(bytes.begin(), bytes.end());
    // The file must be RIFF, then a 4-byte size that is not checked, then WAVE; chunks follow from
    // offset 12.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        problem = "is not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const uint32_t size = le32(b, at + 4);
        // Here at + 8 <= b.size() holds, so the subtraction cannot wrap. A chunk that claims more
        // bytes than remain fails.
        if (size > b.size() - at - 8) {
            problem = "chunk " + id + " runs past the end of the file";
            return false;
        }
        if (id == "fmt ") {
            // The offsets are relative to the chunk body at at + 8. Offset 0 is the format tag (1
            // for PCM), 2 is the channel count and 14 is the bits per sample.
            if (size < 16 || le16(b, at + 8) != 1 || le16(b, at + 22) != 16 || le16(b, at + 10) < 1 || le16(b, at + 10) > 2) {
                problem = "is not 16-bit PCM mono or stereo";
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                problem = "has its samples before its format";
                return false;
            }
            if (size == 0) {
                problem = "holds no samples";
                return false;
            }
            // The first data chunk that follows a valid fmt chunk ends the walk with success;
            // later chunks are never read.
            return true;
        }
        // Chunks are padded to an even length, so a 17-byte chunk moves at by 8 + 17 + 1 = 26.
        at += 8 + size + (size & 1);
    }
    problem = "has no sample data";
    return false;
}

int DataCheck::run(const std::string& appFolder, std::ostream& report) {
    // An empty folder means the current one, and a missing slash is added, so "game" becomes
    // "game/".
    std::string app = appFolder.empty() ? std::string("./") : appFolder;
    if (app.back() != '/') app += '/';
    // Without a data folder nothing else is checked; the result is 1 with a single line.
    if (!fs::is_directory(app + "data")) {
        report << "data check: the data folder " << app << "data is missing; nothing can be loaded\n";
        return 1;
    }
    int problems = 0;
    // Every entry is checked even after a failure, so one run lists all the problems.
    for (const DataEntry& e : DataManifest::entries()) {
        const std::string full = app + e.path;
        std::string problem;
        bool ok = true;
        if (!fs::exists(full)) {
            problem = "is missing";
            ok = false;
        } else {
            switch (e.kind) {
                case DataKind::Picture: ok = checkPicture(full, e, problem); break;
                case DataKind::Glyphs: ok = checkGlyphs(app, e, problem); break;
                case DataKind::Sound: ok = checkWave(full, problem); break;
                case DataKind::Galaxy: ok = checkGalaxy(app, e.path, problem); break;
            }
        }
        if (!ok) {
            ++problems;
            report << "data check: " << e.path << " " << problem << "\n";
        }
    }
    report << "data check: " << DataManifest::entries().size() << " files, " << problems << (problems == 1 ? " problem" : " problems") << "\n";
    return problems == 0 ? 0 : 1;
}

}  // namespace vantrell
