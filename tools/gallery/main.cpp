// vantrell-gallery [--out PATH]: writes the widget gallery as an 800 x 600 PNG.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "WidgetGallery.h"
#include "media/HeadlessKit.h"
#include "shell/Game.h"

// Starts a game on the headless kit with a temporary user folder, lets the widget gallery capture
// its PNG, then removes the folder; the game's inner scope ends before removal. Prints the output
// path, or exits 1 with a message if start or capture fails.
int main(int argc, char** argv) {
    std::string out = "widget-gallery.png";
    // Stopping at argc - 1 ignores a trailing --out with no value; the last complete --out wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    }
    // The process id keeps concurrent runs from sharing a user folder.
    const std::filesystem::path userFolder =
        std::filesystem::temp_directory_path() / ("vantrell-gallery-" + std::to_string(::getpid()));

    vantrell::HeadlessKit kit;
    vantrell::GameOptions options;
    options.userFolder = userFolder.string();
    options.appFolder = std::string(VANTRELL_APP_DIR) + "/";
    bool written = false;
    {
        vantrell::Game game(kit, options);
        if (game.start()) {
            game.setGameState(8);  // no screen: the gallery is the only thing drawing
            vantrell::WidgetGallery gallery(game, kit);
            written = gallery.capture(out);
        }
    }
    std::filesystem::remove_all(userFolder);
    if (!written) {
        std::fprintf(stderr, "vantrell-gallery: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
