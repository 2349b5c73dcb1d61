#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "media/HeadlessKit.h"
#include "media/Picture.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kGreen = 0x00ff00;
constexpr uint32_t kMagenta = 0xff00ff;  // the key
constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kBlue = 0x0000ff;

// A two-pixel picture, the key's colour then a plain one, in each kind of file the game
// ships, drawn over green: a key lent to the kept picture for one texture must not stay on
// it, and a picture kept in its texture's format must draw as the file does.
struct PictureFile {
    const char* name;
    Uint32 format;
    bool png;
};

const PictureFile kFiles[] = {
    {"rgb24.png", SDL_PIXELFORMAT_RGB24, true},
    {"rgba.png", SDL_PIXELFORMAT_ABGR8888, true},
    {"bgr24.bmp", SDL_PIXELFORMAT_BGR24, false},
    {"indexed.bmp", SDL_PIXELFORMAT_INDEX8, false},
};

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vantrell-pictures-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        ASSERT_TRUE(kit.createWindow(800, 600, 32, true, "test"));
    }
    void TearDown() override { fs::remove_all(folder); }

    // Width pixels: the key's colour first, then `colour`.
    std::string write(const PictureFile& file, uint32_t colour, int width = 2) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 1, SDL_BITSPERPIXEL(file.format), file.format);
        if (file.format == SDL_PIXELFORMAT_INDEX8) {
            const SDL_Color colours[2] = {{0xff, 0x00, 0xff, 0xff},
                                          {Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), 0xff}};
            SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
        }
        const auto map = [&](uint32_t rgb) { return SDL_MapRGB(surface->format, rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff); };
        SDL_Rect rest{1, 0, width - 1, 1};
        SDL_FillRect(surface, nullptr, map(kMagenta));
        SDL_FillRect(surface, &rest, map(colour));
        const std::string path = (folder / file.name).string();
        if (file.png) {
            IMG_SavePNG(surface, path.c_str());
        } else {
            SDL_SaveBMP(surface, path.c_str());
        }
        SDL_FreeSurface(surface);
        return path;
    }
    // The two pixels of a picture drawn at (10, 10) over green.
    std::pair<uint32_t, uint32_t> drawn(Picture& picture) {
        canvas.fillRect(0, 0, 40, 40, static_cast<Colour>(0x00ff00));
        picture.draw(10, 10);
        return {kit.readPixel(10, 10), kit.readPixel(11, 10)};
    }

    HeadlessKit kit;
    Picture canvas{kit};
    fs::path folder;
};

TEST_F(PictureCacheTest, KeyedAndPlainLoadsOfOneFileEachDrawAsTheFileSays) {
    for (const PictureFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        const std::string path = write(file, kRed);
        // Keyed first: the decode is kept, then lent the key; the plain load comes after.
        for (bool keyed : {true, false, true}) {
            Picture picture(kit);
            if (keyed) picture.setColourKey(static_cast<Colour>(kMagenta));
            ASSERT_TRUE(picture.load(path));
            const auto [keyPixel, plainPixel] = drawn(picture);
            EXPECT_EQ(keyPixel, keyed ? kGreen : kMagenta) << (keyed ? "keyed" : "plain");
            EXPECT_EQ(plainPixel, kRed) << (keyed ? "keyed" : "plain");
        }
    }
}

TEST_F(PictureCacheTest, PicturesDecodedAheadDrawAsTheFile) {
    std::vector<std::string> paths;
    for (const PictureFile& file : kFiles) paths.push_back(write(file, kBlue));
    kit.decodeAhead(paths);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Picture picture(kit);
        ASSERT_TRUE(picture.load(path));
        EXPECT_EQ(drawn(picture), std::make_pair(kMagenta, kBlue));
    }
}

TEST_F(PictureCacheTest, AFileChangedSinceItWasKeptIsDecodedAfresh) {
    const PictureFile& file = kFiles[0];
    Picture first(kit);
    ASSERT_TRUE(first.load(write(file, kRed)));
    EXPECT_EQ(drawn(first).second, kRed);
    // A longer picture, so the file's size changes even within one tick of the file clock.
    Picture second(kit);
    ASSERT_TRUE(second.load(write(file, kBlue, 3)));
    EXPECT_EQ(second.width(), 3);
    EXPECT_EQ(drawn(second).second, kBlue);
}

}  // namespace
}  // namespace vantrell
