#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "PilotFileFuzzTarget.h"
#include "media/BinaryReader.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

const fs::path kHandMade = fs::path(VANTRELL_SOURCE_DIR) / "tests/fuzz/corpus";
const fs::path kGameWritten = fs::path(VANTRELL_SOURCE_DIR) / "fuzz/corpus/pilot";

std::vector<uint8_t> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool readsWhole(const fs::path& path, PilotFile& file, std::string& error) {
    BinaryReader reader(readAll(path));
    const bool ok = file.read(reader, fuzzLimits());
    error = reader.error();
    return ok;
}

// The fuzzer's seed corpus and every crash it ever found, replayed on each build: each
// file is refused with a reason or round-trips byte for byte.
TEST(PilotFileReplay, CorpusNeitherCrashesNorChangesWhatItAccepts) {
    int files = 0;
    for (const fs::path& corpus : {kHandMade, kGameWritten}) {
        for (const auto& entry : fs::directory_iterator(corpus)) {
            const std::vector<uint8_t> bytes = readAll(entry.path());
            EXPECT_TRUE(fuzzPilotFile(bytes.data(), bytes.size())) << entry.path();
            ++files;
        }
    }
    EXPECT_GE(files, 5);
}

// The seeds every mutation starts from are whole, valid files: the hand-made one with a
// civilian mission and those the game itself wrote.
TEST(PilotFileReplay, SeedsReadWhole) {
    PilotFile file;
    std::string error;
    EXPECT_TRUE(readsWhole(kHandMade / "valid.plt", file, error)) << error;
    EXPECT_EQ(file.civilianMissions.size(), 1u);
    int written = 0;
    for (const auto& entry : fs::directory_iterator(kGameWritten)) {
        PilotFile seed;
        EXPECT_TRUE(readsWhole(entry.path(), seed, error)) << entry.path() << ": " << error;
        ++written;
    }
    EXPECT_GE(written, 2);
}

}  // namespace
}  // namespace vantrell
