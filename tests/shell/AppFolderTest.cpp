#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "shell/AppFolder.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

// Data beside the executable wins (the build's app folder); an installed game finds it
// under the prefix's share folder; with neither the executable's folder stays, so start-up
// can name the missing galaxy file there.
TEST(AppFolder, DataBesideTheExecutableOrUnderShare) {
    const fs::path root = fs::temp_directory_path() / ("vantrell-appfolder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    const std::string bin = (root / "bin").string() + "/";
    EXPECT_EQ(AppFolder::find(bin), bin);
    fs::create_directories(root / "share/vantrell/data");
    EXPECT_EQ(AppFolder::find(bin), bin + "../share/vantrell/");
    EXPECT_EQ(AppFolder::find((root / "bin").string()), bin + "../share/vantrell/")
        << "without the slash too";
    fs::create_directories(root / "bin/data");
    EXPECT_EQ(AppFolder::find(bin), bin);
    fs::remove_all(root);
}

}  // namespace
}  // namespace vantrell
