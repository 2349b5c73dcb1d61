#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "media/Bindings.h"
#include "media/HeadlessKit.h"
#include "media/InputManager.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

class ControlsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vantrell-controls-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const char* name) const { return (folder / name).string(); }
    static void write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
    static std::string read(const std::string& file) {
        std::stringstream s;
        s << std::ifstream(file).rdbuf();
        return s.str();
    }
    void create() { bindings.create(input, path("defaultcontrols.txt"), path("controls.txt")); }

    fs::path folder;
    double clock = 0;
    HeadlessKit kit;
    InputManager input{kit};
    Bindings bindings{clock};
};

const char* const kDefaults = "134\n135\n136\n137\n113\n119\n128\n108\n9\n120\n122\n115\n97\n116\n137\n136\n98\n115\n";

TEST_F(ControlsFileTest, MissingUserFileLoadsTheFreshlyWrittenDefaults) {
    create();
    EXPECT_EQ(read(path("defaultcontrols.txt")), kDefaults);
    for (int i = 0; i < Bindings::kCount; ++i) EXPECT_EQ(bindings[i].keyCode(), Bindings::defaultCode(i));
    EXPECT_FALSE(fs::exists(path("controls.txt")));
}

TEST_F(ControlsFileTest, UserFileWinsAndDefaultsAreRewrittenEveryStart) {
    write(path("defaultcontrols.txt"), "1\n2\n3\n");
    write(path("controls.txt"), "97\n98 99\t100\n101\n102\n103\n104\n105\n106\n107\n108\n109\n110\n111\n112\n113\n114\n");
    create();
    EXPECT_EQ(read(path("defaultcontrols.txt")), kDefaults);
    for (int i = 0; i < Bindings::kCount; ++i) EXPECT_EQ(bindings[i].keyCode(), 97 + i);
}

TEST_F(ControlsFileTest, ShortOrGarbledFileKeepsWhatDoesNotParse) {
    write(path("controls.txt"), "113\nabc\n12x\n-5\n");
    EXPECT_TRUE(bindings.readControls(path("controls.txt")));
    EXPECT_EQ(bindings[0].keyCode(), 113);
    EXPECT_EQ(bindings[1].keyCode(), 135);
    EXPECT_EQ(bindings[2].keyCode(), 136);
    EXPECT_EQ(bindings[3].keyCode(), -5);  // read as written; an unknown code is simply never down
    EXPECT_EQ(bindings[4].keyCode(), 113);
}

TEST_F(ControlsFileTest, WriteThenReadRoundTripsAndLeavesNoTemporaryFile) {
    bindings[4].setKey(32);
    bindings.writeControls(path("controls.txt"));
    Bindings other(clock);
    ASSERT_TRUE(other.readControls(path("controls.txt")));
    EXPECT_EQ(other[4].keyCode(), 32);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(ControlsFileTest, UnwritableFolderKeepsDefaultsSilently) {
    const std::string missing = (folder / "absent" / "controls.txt").string();
    bindings.writeControls(missing);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(bindings.readControls(missing));
    EXPECT_EQ(bindings[0].keyCode(), 134);
}

}  // namespace
}  // namespace vantrell
