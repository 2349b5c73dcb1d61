/*
 * Test fixture that writes a folder of silent WAV files, one for each sound the data manifest
 * lists, builds a SoundSystem over that folder, and looks up the HeadlessKit's sample records by
 * file name. SetUp must run before a test touches sound. TearDown destroys the system before
 * deleting the folder. Tests read play counts, volumes and flags from the records the kit keeps
 * for each loaded sample.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "media/GameRandom.h"
#include "media/HeadlessKit.h"
#include "media/SoundSystem.h"
#include "shell/DataManifest.h"

namespace vantrell {

// A sound folder of one-second silent WAVs under every name the game loads (the headless
// kit keeps a sample playing for its file's length), and a sound system over it.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr int kRate = 22050;

    void SetUp() override {
        // The process id and the test name keep folders apart when tests run in separate processes
        // at the same time.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vantrell-sound-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        // Only the file name of each manifest path is kept, so every sound lands flat in one
        // folder.
        for (const DataEntry& entry : DataManifest::entries()) {
            if (entry.kind == DataKind::Sound)
                writeSilence(folder_ / std::filesystem::path(entry.path).filename(), kRate);
        }
        // The folder is passed with a trailing slash. records() matches paths ending in "/" plus
        // the file name.
        sound = std::make_unique<SoundSystem>(kit, folder_.string() + "/", random);
    }
    void TearDown() override {
        // Resets the system before removing the files it loaded.
        sound.reset();
        std::filesystem::remove_all(folder_);
    }

    // Every sample loaded from this file, in load order.
    std::vector<SampleRecord*> records(const std::string& name) const {
        std::vector<SampleRecord*> found;
        for (SampleRecord* record : kit.samples()) {
            // Matching "/" plus the name skips a file whose name only ends with the same letters.
            if (record->path.ends_with("/" + name)) found.push_back(record);
        }
        return found;
    }
    int plays(const std::string& name) const {
        int total = 0;
        // Sums over every record because the same file can be loaded more than once.
        for (const SampleRecord* record : records(name)) total += record->plays;
        return total;
    }

    std::string soundFolder() const { return folder_.string() + "/"; }

    HeadlessKit kit;
    GameRandom random{7};
    std::unique_ptr<SoundSystem> sound;

private:
    static void put(std::ofstream& out, uint32_t value, int bytes) {
        // Writes the low `bytes` bytes of value, least significant first, as WAV requires:
        // put(out, 16, 2) writes 0x10 then 0x00.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    static void writeSilence(const std::filesystem::path& path, int frames) {
        std::ofstream out(path, std::ios::binary);
        // Two bytes per frame for 16-bit mono. With kRate frames, 22050 frames give 44100 data
        // bytes, one second of audio.
        const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
        out << "RIFF";
        // The RIFF size counts everything after this field: the 36 header bytes that follow plus
        // the data, 44136 for one second.
        put(out, 36 + dataBytes, 4);
        out << "WAVEfmt ";
        put(out, 16, 4);
        put(out, 1, 2);  // PCM
        put(out, 1, 2);  // mono
        put(out, kRate, 4);
        // Byte rate is the sample rate times two bytes per mono frame, which matches the block
        // align of 2 written next.
        put(out, kRate * 2, 4);
        put(out, 2, 2);
        put(out, 16, 2);
        out << "data";
        put(out, dataBytes, 4);
        // Zero bytes are silence for signed 16-bit PCM.
        out << std::string(dataBytes, '\0');
    }

    std::filesystem::path folder_;
};

}  // namespace vantrell
