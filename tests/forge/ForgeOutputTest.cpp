/*
 * Runs the forge twice into separate temporary folders and compares what each run wrote: the same
 * set of files, byte for byte, and exactly the paths the data manifest lists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "ForgeTestSupport.h"
#include "shell/DataManifest.h"

namespace {

using forgetest::TempFolder;
namespace fs = std::filesystem;

// Maps each regular file under root, by its path relative to root, to its full contents; folders
// are skipped.
std::map<std::string, std::string> readTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).string()] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(ForgeOutput, TwoRunsGiveIdenticalBytesAndExactlyTheManifestFiles) {
    TempFolder a("forge-a"), b("forge-b");
    ASSERT_EQ(forgetest::runForge(a.path()), 0);
    ASSERT_EQ(forgetest::runForge(b.path()), 0);
    const auto first = readTree(a.path()), second = readTree(b.path());

    // Equal sizes plus every name of the first run found in the second means both runs wrote the
    // same names.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name << " written by one run only";
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }

    // Every file the game loads is forged, and the forge writes nothing the manifest omits
    // (a stray file would mean the game and the forge disagree about a name).
    std::set<std::string> expected;
    for (const auto& e : vantrell::DataManifest::entries()) expected.insert(e.path);
    std::set<std::string> written;
    for (const auto& [name, bytes] : first) written.insert(name);
    for (const auto& name : expected) EXPECT_TRUE(written.count(name)) << name << " not forged";
    for (const auto& name : written) EXPECT_TRUE(expected.count(name)) << name << " forged but not in the manifest";
}

}  // namespace
