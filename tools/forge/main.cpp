// vantrell-forge: writes every picture, sound, font and data file the game reads into an
// application folder. The output depends only on this program and its source data, so two
// runs give identical bytes.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ContactSheet.h"
#include "FontForge.h"
#include "GalaxySource.h"
#include "Forges.h"
#include "Output.h"
#include "PictureFiles.h"

namespace {

void usage() {
    std::printf(
        "usage: vantrell-forge --out APP_FOLDER [--sheet PNG] [--icon PNG] [--source DATA_FOLDER] [--fonts TTF_FOLDER]\n"
        "Writes APP_FOLDER/data/graphics/standard/, APP_FOLDER/data/sounds/ and APP_FOLDER/data/galaxy.\n");
}

}  // namespace

int main(int argc, char** argv) {
    // The source folder defaults to a compile-time macro and the font folder to a fixed system
    // path. --source and --fonts override them.
    std::string outFolder, sheetPath, iconPath, sourceFolder = VANTRELL_FORGE_SOURCE_DATA, fontFolder = "/usr/share/fonts/truetype/dejavu";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the following argument. An option given last with no value returns false and
        // ends in usage with exit code 2.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--out")
            ok = value(outFolder);
        else if (arg == "--sheet")
            ok = value(sheetPath);
        else if (arg == "--icon")
            ok = value(iconPath);
        else if (arg == "--source")
            ok = value(sourceFolder);
        else if (arg == "--fonts")
            ok = value(fontFolder);
        else if (arg == "--help") {
            usage();
            return 0;
        } else
            ok = false;
        if (!ok) {
            usage();
            return 2;
        }
    }
    // --out is the only required option.
    if (outFolder.empty()) {
        usage();
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    forge::Output out(outFolder);
    // Groups are independent; two workers share them (this machine has two cores). Which
    // worker runs which group does not matter: each file has exactly one writer.
    std::vector<std::function<void()>> groups = {
        [&] { forge::forgeFonts(out, fontFolder); },
        [&] { forge::forgeCursor(out); },
        [&] { forge::forgeGui(out); },
        [&] { forge::forgeGalaxy(out, sourceFolder); },
        [&] { forge::forgeShips(out); },
        [&] { forge::forgeShots(out); },
        [&] { forge::forgeExplosions(out); },
        [&] { forge::forgeMonsters(out); },
        [&] { forge::forgePlanets(out); },
        [&] { forge::forgeScenes(out, fontFolder); },
        [&] { forge::forgeSounds(out); },
    };
    // Each post-increment hands out a distinct index, so every group runs exactly once. A worker
    // stops when it draws an index past the end.
    std::atomic<size_t> nextGroup{0};
    auto worker = [&] {
        for (size_t g = nextGroup++; g < groups.size(); g = nextGroup++) groups[g]();
    };
    // The main thread works alongside one helper thread, and join waits for both to finish before
    // anything reads out.
    std::thread helper(worker);
    worker();
    helper.join();

    // Runs only after both workers are done, since it reads out.sheetEntries().
    if (!sheetPath.empty() && !forge::writeContactSheet(sheetPath, out.sheetEntries(), fontFolder))
        out.fail("cannot write the contact sheet " + sheetPath);
    if (!iconPath.empty() && !forge::writePng(iconPath, forge::paintIcon()))
        out.fail("cannot write the icon " + iconPath);

    // Exit codes: 0 with no failures, 1 if anything failed, 2 for usage errors.
    const auto failures = out.failures();
    for (const auto& f : failures) std::fprintf(stderr, "vantrell-forge: %s\n", f.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("vantrell-forge: %d files in %.2f s%s\n", out.filesWritten(), seconds, failures.empty() ? "" : " (with errors)");
    return failures.empty() ? 0 : 1;
}
