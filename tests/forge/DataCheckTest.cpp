/*
 * Runs DataCheck, the data folder check, against the built application's data and against damaged
 * copies of it, and checks its exit code and the problems its report names. DataCheckOnCopy gives
 * each test a private recursive copy of the data in a temporary folder; the test breaks one or
 * more files, runs the check through check() and searches the report text. A final test feeds
 * hand-built wave files straight to checkWave.
 */
#include "shell/DataCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ForgeTestSupport.h"
#include "galaxy/GalaxyFile.h"

namespace {

using forgetest::TempFolder;
namespace fs = std::filesystem;

// One copy of the built application's data per test, so tests may break files freely.
class DataCheckOnCopy : public ::testing::Test {
protected:
    // The copy is made fresh for each test, into a folder that TempFolder removes afterwards.
    void SetUp() override { fs::copy(fs::path(VANTRELL_APP_DIR) / "data", folder.path() / "data", fs::copy_options::recursive); }
    // Returns the check's exit code (0 passes, 1 reports problems) and hands back the report it
    // wrote.
    int check(std::string& report) {
        std::ostringstream out;
        const int code = vantrell::DataCheck::run(folder.str(), out);
        report = out.str();
        return code;
    }
    TempFolder folder{"datacheck"};
};

// The unmodified data must pass; on failure the report is printed.
TEST(DataCheck, BuiltApplicationFolderPasses) {
    std::ostringstream report;
    EXPECT_EQ(vantrell::DataCheck::run(VANTRELL_APP_DIR, report), 0) << report.str();
}

// A folder without a data subfolder fails with code 1 and says so.
TEST(DataCheck, MissingDataFolderIsReported) {
    TempFolder empty("nodata");
    std::ostringstream report;
    EXPECT_EQ(vantrell::DataCheck::run(empty.str(), report), 1);
    EXPECT_NE(report.str().find("data folder"), std::string::npos) << report.str();
}

// One deleted picture must give exactly one problem, named by its path under the folder.
TEST_F(DataCheckOnCopy, DeletedPictureIsNamed) {
    fs::remove(folder.path() / "data/graphics/standard/gui/planeticon.bmp");
    std::string report;
    EXPECT_EQ(check(report), 1);
    EXPECT_NE(report.find("data/graphics/standard/gui/planeticon.bmp is missing"), std::string::npos) << report;
    EXPECT_NE(report.find("1 problem"), std::string::npos) << report;
}

// The report states both sizes: the 512 x 16 picture actually found and the 1024 x 32 the sheet
// must have.
TEST_F(DataCheckOnCopy, WrongSizedSheetIsNamed) {
    // A ship sheet replaced by a picture of another size: the game would cut wrong frames.
    fs::copy_file(folder.path() / "data/graphics/standard/spacecarspin.png", folder.path() / "data/graphics/standard/humanfighter.png",
                  fs::copy_options::overwrite_existing);
    std::string report;
    EXPECT_EQ(check(report), 1);
    EXPECT_NE(report.find("humanfighter.png is 512 x 16, expected 1024 x 32"), std::string::npos) << report;
}

TEST_F(DataCheckOnCopy, BrokenSoundAndTruncatedGalaxyAreNamed) {
    // The sound is cut to 30 bytes and the galaxy file loses its last three bytes; both must be
    // named, the galaxy with the bytes it has left.
    fs::resize_file(folder.path() / "data/sounds/laser1.wav", 30);
    const fs::path galaxy = folder.path() / "data/galaxy";
    fs::resize_file(galaxy, fs::file_size(galaxy) - 3);
    std::string report;
    EXPECT_EQ(check(report), 1);
    EXPECT_NE(report.find("laser1.wav"), std::string::npos) << report;
    EXPECT_NE(report.find("data/galaxy"), std::string::npos) << report;
    EXPECT_NE(report.find("bytes left"), std::string::npos) << report;
}

// The check refuses what start-up refuses: content out of range, and a picture whose header
// claims a size no decoder should be asked to allocate.
TEST_F(DataCheckOnCopy, GalaxyContentAndOversizedPictureAreNamed) {
    const std::string galaxy = (folder.path() / "data/galaxy").string();
    vantrell::GalaxyData data;
    std::string error;
    ASSERT_TRUE(vantrell::GalaxyFile::read(galaxy, data, error)) << error;
    // Written back through GalaxyFile, the file stays readable but holds a government number out
    // of range for system 7.
    data.systems[7].government = 7;
    ASSERT_TRUE(vantrell::GalaxyFile::write(galaxy, data, error)) << error;
    // A twelve-byte picture stub replaces the galaxy image; the check must report the size its
    // header claims without decoding it.
    std::ofstream(folder.path() / "data/graphics/standard/galaxy.jpg", std::ios::binary)
        << std::string("\xff\xd8\xff\xc0\0\x11\x08\x75\x30\x75\x30\x03", 12);
    std::string report;
    EXPECT_EQ(check(report), 1);
    EXPECT_NE(report.find("system 7"), std::string::npos) << report;
    EXPECT_NE(report.find("government 7"), std::string::npos) << report;
    EXPECT_NE(report.find("galaxy.jpg claims 30000 x 30000"), std::string::npos) << report;
}

TEST(DataCheckWave, HeaderFaultsAreRefused) {
    TempFolder folder("wave");
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
    };
    // Builds a 44-byte wave header in little-endian order: mono, 22050 Hz, 2-byte blocks, with the
    // given format code and sample bits; the data chunk declares dataSize but actualData zero
    // bytes follow.
    auto wave = [](uint16_t format, uint16_t bits, uint32_t dataSize, size_t actualData) {
        std::string s = "RIFF";
        auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff); };
        auto put16 = [&](uint16_t v) { s += static_cast<char>(v & 0xff); s += static_cast<char>(v >> 8); };
        // The RIFF size counts everything after the first eight bytes: 36 header bytes plus the
        // data.
        put32(36 + dataSize);
        s += "WAVEfmt ";
        put32(16);
        put16(format);
        put16(1);
        put32(22050);
        put32(44100);
        put16(2);
        put16(bits);
        s += "data";
        put32(dataSize);
        s += std::string(actualData, '\0');
        return s;
    };
    // Only 16-bit uncompressed samples with all declared data present pass; an 8-bit file, format
    // 3, 800 declared bytes against 8 present, no data at all, and a RIFX file are all refused.
    const Case cases[] = {
        {"good", wave(1, 16, 8, 8), true},
        {"eight-bit", wave(1, 8, 8, 8), false},
        {"compressed", wave(3, 16, 8, 8), false},
        {"truncated samples", wave(1, 16, 800, 8), false},
        {"empty", wave(1, 16, 0, 0), false},
        {"not riff", "RIFX0000WAVE", false},
    };
    for (const Case& c : cases) {
        const fs::path p = folder.path() / "t.wav";
        // The same file is overwritten for each case.
        std::ofstream(p, std::ios::binary) << c.bytes;
        std::string problem;
        EXPECT_EQ(vantrell::DataCheck::checkWave(p.string(), problem), c.ok) << c.name << ": " << problem;
    }
}

}  // namespace
