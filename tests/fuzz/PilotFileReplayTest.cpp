#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "PilotFileFuzzTarget.h"
#include "media/BinaryReader.h"

namespace vantrell {
namespace {

// The fuzzer's seed corpus and every crash it ever found, replayed on each build: each
// file is refused with a reason or round-trips byte for byte.
TEST(PilotFileReplay, CorpusNeitherCrashesNorChangesWhatItAccepts) {
    const std::filesystem::path corpus = std::filesystem::path(VANTRELL_SOURCE_DIR) / "tests/fuzz/corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        EXPECT_TRUE(fuzzPilotFile(bytes.data(), bytes.size())) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 3);
    // The seed every mutation starts from is a whole, valid file.
    std::ifstream in(corpus / "valid.plt", std::ios::binary);
    BinaryReader reader(
        std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    PilotFile file;
    EXPECT_TRUE(file.read(reader, fuzzLimits())) << reader.error();
    EXPECT_EQ(file.civilianMissions.size(), 1u);
}

}  // namespace
}  // namespace vantrell
