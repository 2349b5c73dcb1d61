#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "media/AtomicFile.h"
#include "media/InputManager.h"
#include "media/PadButtons.h"
#include "shell/Game.h"
#include "shell/RecordingFile.h"
#include "shell/Script.h"
#include "shell/SessionRecorder.h"
#include "support/GameFixture.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

class RecordingTest : public GameFixture {
protected:
    // The recorder finishes before the game it records goes.
    void TearDown() override {
        recorder.finish();
        GameFixture::TearDown();
    }

    fs::path recordings() const { return folder / "recordings"; }

    // Each frame's step as a script plays them: a frame-step line gives its frame and the
    // next ones their steps, and the last stays.
    static std::map<long, int64_t> stepsOf(const Script& script, long lastFrame) {
        std::map<long, int64_t> given;
        for (const ScriptCommand& c : script.commands()) {
            if (c.name != "frame-step") continue;
            for (size_t i = 0; i < c.steps.size(); ++i) given[c.frame + static_cast<long>(i)] = c.steps[i];
        }
        std::map<long, int64_t> steps;
        int64_t step = -1;
        for (long frame = 1; frame <= lastFrame; ++frame) {
            if (given.count(frame)) step = given[frame];
            steps[frame] = step;
        }
        return steps;
    }

    // Where a script puts the pointer on each frame, as its pointer-path lines give it; a
    // place stays until another is given.
    static std::map<long, PointerPoint> pointerOf(const Script& script, long lastFrame) {
        std::map<long, PointerPoint> given;
        for (const ScriptCommand& c : script.commands()) {
            if (c.name != "pointer-path") continue;
            given[c.frame] = PointerPoint{c.x, c.y};
            for (size_t i = 0; i < c.path.size(); ++i) given[c.frame + 1 + static_cast<long>(i)] = c.path[i];
        }
        std::map<long, PointerPoint> places;
        PointerPoint at{-1, -1};
        for (long frame = 1; frame <= lastFrame; ++frame) {
            if (given.count(frame)) at = given[frame];
            places[frame] = at;
        }
        return places;
    }

    // The body's input lines, without the steps and the pointer's path, as "FRAME command arguments".
    static std::vector<std::string> inputOf(const Script& script) {
        std::vector<std::string> lines;
        for (const ScriptCommand& c : script.commands()) {
            if (c.name != "frame-step" && c.name != "pointer-path")
                lines.push_back(std::to_string(c.frame) + " " + c.name + (c.argument.empty() ? "" : " " + c.argument));
        }
        return lines;
    }

    SessionRecorder recorder;
};

// What the recorder writes is a script that gives back every frame's step to the
// microsecond, every input on the frame that polled it and the pointer where each frame
// found it: steps that stay, that wander by tenths within the letters' reach and past it,
// chunks of more than a second; pointer moves of a few pixels, at the letters' reach and past
// it, jumps, several moves within one frame and a move back to where it stood; and the user
// files the session started from, a binary pilot with a space in its name among them.
TEST_F(RecordingTest, WhatTheRecorderWritesReadsBackAsTheSameStepsInputPointerAndFiles) {
    const std::string pilot("Star\0Hopper\xff\x01", 14);
    std::ofstream(folder / "pilots" / "Star Hopper.plt", std::ios::binary) << pilot;
    std::string error;
    ASSERT_TRUE(recorder.start(*game, error)) << error;
    std::map<long, int64_t> fed;
    std::map<long, PointerPoint> pointed;
    std::map<long, std::vector<PointerPoint>> moves = {
        {3, {{625, 460}}},
        {4, {{612, 472}}},              // the letters' reach: 13 left, 12 down
        {6, {{625, 459}}},              // 13 right: past it
        {10, {{1, 1}, {2, 2}, {3, 3}}}, // only the last counts
        {11, {{9, 9}, {3, 3}}},         // back where it stood
        {12, {{-40, 700}}},
        {61, {{-41, 701}}},
        {62, {{-40, 700}}},
        {130, {{799, 599}}},
        {131, {{798, 598}}},
    };
    PointerPoint at{0, 0};
    const int64_t wander[] = {16700, 16700, 15400, 17900, 18000, 16650, 250000, 0, 16700};
    for (long frame = 1; frame <= 150; ++frame) {
        const int64_t step = frame == 1 ? 0 : frame < 100 ? wander[frame % 9] : 16700;
        if (frame == 3) kit.setKey(game->input->kitKeyFor(kKeyEnter), true);
        if (frame == 4) kit.setKey(game->input->kitKeyFor(kKeyEnter), false);
        for (const PointerPoint& move : moves[frame]) {
            kit.setPointer(move.x, move.y);
            if (frame == 10 && move.x == 2) kit.setMouseButton(0, true);
            at = move;
        }
        if (frame == 120) {
            kit.setMouseButton(1, true);
            kit.addWheel(-2);
            kit.loseFocus();
        }
        recorder.framePolled(frame, step);
        fed[frame] = step;
        pointed[frame] = at;
    }
    ASSERT_TRUE(recorder.finish());

    RecordingFile recording;
    ASSERT_TRUE(recording.read(recorder.path(), error)) << error;
    EXPECT_EQ(recording.seed, seed);
    EXPECT_EQ(recording.lastFrame, 150);
    bool pilotEmbedded = false;
    for (const auto& [name, bytes] : recording.files) pilotEmbedded = pilotEmbedded || (name == "pilots/Star Hopper.plt" && bytes == pilot);
    EXPECT_TRUE(pilotEmbedded);
    Script script;
    ASSERT_TRUE(script.parse(recording.body, "recording", *game->input, error)) << error;
    EXPECT_EQ(stepsOf(script, 150), fed);
    EXPECT_EQ(pointerOf(script, 150), pointed);
    EXPECT_EQ(inputOf(script), (std::vector<std::string>{"1 window-mode fullscreen", "1 window-size 800 600",
                                                          "3 key-down 13", "4 key-up 13", "10 button-down left",
                                                          "120 button-down right", "120 wheel down",
                                                          "120 wheel down", "120 focus-lost"}));
}

// The pad is written as the game reads it: a pad plugged in before the first frame with
// what it holds, a controller's name that a script line could not carry as given, a tap
// within one frame, an axis only when its reading changes, and the pad pulled out. The
// written name reads back as the very name the game showed.
TEST_F(RecordingTest, ThePadIsWrittenAsTheGameReadsItAndItsNameReadsBackTheSame) {
    kit.plugPad(" Arcade\tStick #3 ");
    kit.setPadButton(kPadStart, true);
    kit.setPadAxis(kPadTriggerLeft, 400);
    const std::string shown = kit.joystickName();
    std::string error;
    ASSERT_TRUE(recorder.start(*game, error)) << error;
    for (long frame = 1; frame <= 8; ++frame) {
        if (frame == 2) {
            kit.setPadButton(kPadA, true);
            kit.setPadButton(kPadA, false);
        }
        if (frame == 3) kit.setPadAxis(kPadLeftX, 100);   // within the dead zone: nothing the game reads
        if (frame == 4) kit.setPadAxis(kPadLeftX, -640);
        if (frame == 5) kit.setPadAxis(kPadLeftX, -640);
        if (frame == 7) kit.unplugPad();
        recorder.framePolled(frame, frame == 1 ? 0 : 16700);
    }
    ASSERT_TRUE(recorder.finish());
    RecordingFile recording;
    ASSERT_TRUE(recording.read(recorder.path(), error)) << error;
    Script script;
    ASSERT_TRUE(script.parse(recording.body, "recording", *game->input, error)) << error;
    std::vector<std::string> padLines;
    for (const std::string& line : inputOf(script)) {
        if (line.find(" pad-") != std::string::npos) padLines.push_back(line);
    }
    EXPECT_EQ(shown, "Arcade?Stick ?3");
    EXPECT_EQ(padLines, (std::vector<std::string>{"1 pad-plug " + shown, "1 pad-down start", "1 pad-axis lefttrigger 400",
                                                  "2 pad-down a", "2 pad-up a", "4 pad-axis leftx -640",
                                                  "7 pad-unplug"}));
}

TEST_F(RecordingTest, ARecordingCutOrChangedAnywhereIsRefused) {
    std::string error;
    ASSERT_TRUE(recorder.start(*game, error)) << error;
    for (long frame = 1; frame <= 70; ++frame) {
        if (frame == 5) kit.setKey(game->input->kitKeyFor(kKeyEscape), true);
        recorder.framePolled(frame, frame == 1 ? 0 : 16700 + frame % 3 * 100);
    }
    ASSERT_TRUE(recorder.finish());
    std::stringstream text;
    text << std::ifstream(recorder.path(), std::ios::binary).rdbuf();
    const std::string whole = text.str();
    RecordingFile recording;
    ASSERT_TRUE(recording.parse(whole, "whole", error)) << error;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        ASSERT_FALSE(recording.parse(whole.substr(0, cut), "cut", error)) << "cut at byte " << cut;
        ASSERT_NE(error.find("cannot be replayed"), std::string::npos) << error;
    }
    for (size_t at = 0; at < whole.size(); at += 7) {
        std::string changed = whole;
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        EXPECT_FALSE(recording.parse(changed, "changed", error)) << "byte " << at << " changed";
    }
}

// F11's copy is a whole recording of the frames so far, beside the session's own, which
// goes on and closes as if nothing had happened.
TEST_F(RecordingTest, TheRecordingSoFarIsWholeAndTheSessionGoesOn) {
    std::string error;
    ASSERT_TRUE(recorder.start(*game, error)) << error;
    for (long frame = 1; frame <= 90; ++frame) recorder.framePolled(frame, frame == 1 ? 0 : 16700);
    const std::string told = recorder.saveSoFar();
    EXPECT_EQ(told, "Recording so far saved: recordings/" + recorder.name() + "-upto-90.vrec");
    for (long frame = 91; frame <= 100; ++frame) recorder.framePolled(frame, 16700);
    ASSERT_TRUE(recorder.finish());
    RecordingFile soFar;
    RecordingFile whole;
    ASSERT_TRUE(soFar.read((recordings() / (recorder.name() + "-upto-90.vrec")).string(), error)) << error;
    ASSERT_TRUE(whole.read(recorder.path(), error)) << error;
    EXPECT_EQ(soFar.lastFrame, 90);
    EXPECT_EQ(whole.lastFrame, 100);
}

// F11 on any screen saves the recording so far and says so; a replay of that session says,
// on the same frame, what the session said, so its message log stays the session's.
TEST_F(RecordingTest, FElevenSavesTheRecordingSoFarAndItsReplaySaysTheSame) {
    std::string error;
    ASSERT_TRUE(recorder.start(*game, error)) << error;
    game->setRecorder(&recorder);
    const auto pressF11 = [&] {
        game->runFrame();
        holdKey(kKeyF11, true);
        game->runFrame();
        holdKey(kKeyF11, false);
        return game->frameNumber;
    };
    const long savedAt = pressF11();
    const std::string expected =
        "Recording so far saved: recordings/" + recorder.name() + "-upto-" + std::to_string(savedAt) + ".vrec";
    EXPECT_EQ(game->lastTold(), expected);
    EXPECT_TRUE(fs::exists(recordings() / (recorder.name() + "-upto-" + std::to_string(savedAt) + ".vrec")));

    game->setRecorder(nullptr);
    ASSERT_TRUE(recorder.finish());
    game->options.replayedSession = recorder.name();
    game->frameNumber = savedAt - 2;
    EXPECT_EQ(pressF11(), savedAt);
    EXPECT_EQ(game->lastTold(), expected);
}

// At start the folder keeps the newest recordings, the new one making twenty, and loses the
// temporaries of sessions that were killed, but not of one still running; without a user
// folder to write nothing is made.
TEST_F(RecordingTest, TheFolderKeepsTheLastTwentyAndNothingIsRecordedWithoutAUserFolder) {
    fs::create_directories(recordings());
    for (int i = 10; i < 35; ++i) std::ofstream(recordings() / ("session-20260101-0000" + std::to_string(i) + ".vrec"));
    std::ofstream(recordings() / ".session-20260101-000001.vrec.Ab12Cd");
    std::ofstream(recordings() / "notes.txt");
    std::string error;
    ASSERT_TRUE(recorder.start(*game, error)) << error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(recordings())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 21u);  // the new one's temporary, the notes, nineteen old ones
    EXPECT_EQ(atomicTemporaryTarget(names[0]), recorder.name() + ".vrec");
    EXPECT_EQ(names[1], "notes.txt");
    EXPECT_EQ(names[2], "session-20260101-000016.vrec");

    // A second game started on the folder while the first still records leaves the
    // first's temporary alone, and the first's recording is still made whole.
    const fs::path live = recordings() / names[0];
    {
        SessionRecorder second;
        ASSERT_TRUE(second.start(*game, error)) << error;
        EXPECT_TRUE(fs::exists(live));
        ASSERT_TRUE(second.finish());
    }
    ASSERT_TRUE(recorder.finish());
    EXPECT_TRUE(fs::exists(recorder.path()));

    SessionRecorder unsaved;
    fs::remove_all(recordings());
    game->paths.savingProblem = "the folder cannot be written";
    EXPECT_FALSE(unsaved.start(*game, error));
    EXPECT_NE(error.find("nothing is recorded"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(recordings()));
}

}  // namespace
}  // namespace vantrell
