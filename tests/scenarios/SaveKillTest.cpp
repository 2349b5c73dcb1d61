#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "media/BinaryWriter.h"
#include "media/ContentDigest.h"
#include "pilot/Pilot.h"
#include "pilot/PilotFile.h"
#include "shell/PilotFiles.h"
#include "shell/SavedWorld.h"
#include "support/GameFixture.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Two hundred saves in all, in runs of ten, each run killed at a random moment of one of its
// saves.
constexpr int kSavesPerRun = 10;
constexpr int kRounds = 20;
constexpr std::mt19937::result_type kDelaySeed = 20261213;
// The game writes its saves in pieces with this pause after each (a 24 KB pilot file and its
// backup take about a tenth of a second), so that a kill timed from a save's trace line lands
// in the middle of the writing even when this machine is busy.
constexpr int kSavePauseMs = 2;
// How long a round waits for the game before giving up: it bounds the test's time on a
// stalled machine and never decides a pass.
constexpr auto kPatience = std::chrono::seconds(300);
const std::string kPilot = "Ace";

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// How many saves the trace says have begun ("Saving" lines).
int savesBegun(const fs::path& trace) {
    std::ifstream in(trace);
    int begun = 0;
    for (std::string line; std::getline(in, line);) begun += line.ends_with(" Saving " + kPilot + ".plt");
    return begun;
}

// The digests the trace's "Saved" lines give, in save order.
std::vector<std::string> savedDigests(const fs::path& trace) {
    std::vector<std::string> digests;
    std::ifstream in(trace);
    const std::regex saved("Saved " + kPilot + R"(\.plt: \d+ bytes, digest ([0-9a-f]{16}))");
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, saved)) digests.push_back(match[1]);
    }
    return digests;
}

// Flies with the engine on, so that every save holds a different distance, and saves once
// a frame once the welcome message is closed (flight stands still while it shows), slowly.
std::string saveLoopScript() {
    std::string script =
        "1 set-state 0\n1 key-down Up Arrow\n3 mouse-move 400 376\n4 button-down left\n5 button-up left\n"
        "6 slow-saves " +
        std::to_string(kSavePauseMs) + "\n";
    constexpr int kFirstSave = 7;
    for (int frame = kFirstSave; frame < kFirstSave + kSavesPerRun; ++frame) {
        script += std::to_string(frame) + " save\n";
    }
    return script + std::to_string(kFirstSave + kSavesPerRun) + " quit\n";
}

// What became of one run of the game.
enum class RunEnd { Saving, Killed, Finished, Failed };

// The real game killed at random moments while it saves the pilot over and over: every time,
// the files left behind load with the real loader, whole, as one of the states the game was
// saving (the last it finished or the one it was writing), and the backup is an earlier one.
class SaveKillTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        user = folder / "killed";
        pristine = folder / "pristine";
        fs::create_directories(pristine);
        std::ofstream(folder / "loop.script") << saveLoopScript();
        // The pilot the game starts from, saved by the game itself.
        game->pilot->name = kPilot;
        ASSERT_TRUE(game->pilotFiles->savePilot()) << game->pilotFiles->message();
        fs::copy(folder / "pilots", pristine / "pilots", fs::copy_options::recursive);
        startDigest = contentDigest(readBytes(pristine / "pilots" / (kPilot + ".plt")));
        // From now on this game's loader reads what the killed game left.
        game->paths = FileLocations::build(std::string(VANTRELL_APP_DIR) + "/", user.string() + "/");
    }

    fs::path pilotFile() const { return user / "pilots" / (kPilot + ".plt"); }
    fs::path backupFile() const { return user / "pilots" / (kPilot + ".plt.bak"); }

    void restorePristineFolder() {
        fs::remove_all(user);
        fs::copy(pristine, user, fs::copy_options::recursive);
    }

    // The game on the save loop, its output in game.log and its trace in trace.txt. The last
    // run's trace goes first: its lines would be taken for this run's saves.
    pid_t launch() {
        fs::remove(folder / "trace.txt");
        const std::vector<std::string> args = {VANTRELL_GAME_PATH, "--headless",
                                               "--seed",           "1",
                                               "--user-dir",       user.string(),
                                               "--script",         (folder / "loop.script").string(),
                                               "--trace",          (folder / "trace.txt").string()};
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const std::string log = (folder / "game.log").string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                ::dup2(fd, STDOUT_FILENO);
                ::dup2(fd, STDERR_FILENO);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    static RunEnd endOf(int status) {
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return RunEnd::Killed;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? RunEnd::Finished : RunEnd::Failed;
    }

    // Until the trace says the given save has begun, or the run has ended, when a fast disk
    // let it finish between two looks.
    RunEnd waitForSave(pid_t pid, int save) {
        const auto deadline = Clock::now() + kPatience;
        while (savesBegun(folder / "trace.txt") < save) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) return endOf(status);
            if (Clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return RunEnd::Failed;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return RunEnd::Saving;
    }

    static RunEnd killAfter(pid_t pid, Clock::duration delay) {
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return endOf(status);
    }

    // A save cut short leaves its temporary file (a hidden name beside the file it replaces).
    bool temporaryLeft() const {
        for (const auto& entry : fs::directory_iterator(user / "pilots")) {
            if (entry.path().filename().string().starts_with(".")) return true;
        }
        return false;
    }

    // Where a digest stands in the run's states: 0 the file the run started from, n the
    // state of its n-th save; -1 for none of them.
    int stateIndex(const std::string& digest) const {
        if (digest == startDigest) return 0;
        for (size_t i = 0; i < reference.size(); ++i) {
            if (reference[i] == digest) return static_cast<int>(i) + 1;
        }
        return -1;
    }

    // Loads a file with the game's loader and answers the state it holds; the running world
    // must then hold exactly the file, nothing more and nothing less.
    int loadedState(const fs::path& path) {
        PilotFiles& files = *game->pilotFiles;
        if (!files.loadPilotFile(path.string())) {
            ADD_FAILURE() << path << ": " << files.message();
            return -1;
        }
        const std::string bytes = readBytes(path);
        BinaryWriter world;
        savedworld::capture(*game).write(world);
        EXPECT_EQ(std::string(world.bytes().begin(), world.bytes().end()), bytes) << path;
        return stateIndex(contentDigest(bytes));
    }

    // The checks after one kill: finished is how many saves the run's trace reported done.
    void checkWhatWasLeft(int finished) {
        PilotFiles& files = *game->pilotFiles;
        game->pilot->name.clear();
        files.loadLastPilot();
        EXPECT_EQ(files.message(), "");
        EXPECT_EQ(game->pilot->name, kPilot) << "the marker leads to the pilot's file";

        const int current = loadedState(pilotFile());
        EXPECT_TRUE(current == finished || current == finished + 1)
            << "the file holds state " << current << " after " << finished << " finished saves";
        if (fs::exists(backupFile())) {
            const int backup = loadedState(backupFile());
            EXPECT_TRUE(backup >= 0 && backup <= current) << "backup " << backup << ", current " << current;
        }
    }

    fs::path user;
    fs::path pristine;
    std::string startDigest;
    std::vector<std::string> reference;
};

TEST_F(SaveKillTest, EveryKillLeavesAWholeSaveAndAnOlderBackup) {
    // An uninterrupted run first: the states a killed run may leave, and how long a save lasts.
    restorePristineFolder();
    const pid_t first = launch();
    RunEnd end = waitForSave(first, 1);
    const auto savingStarted = Clock::now();
    if (end == RunEnd::Saving) {
        int status = 0;
        ::waitpid(first, &status, 0);
        end = endOf(status);
    }
    const auto oneSave = (Clock::now() - savingStarted) / kSavesPerRun;
    ASSERT_EQ(end, RunEnd::Finished) << readBytes(folder / "game.log");
    reference = savedDigests(folder / "trace.txt");
    ASSERT_EQ(reference.size(), static_cast<size_t>(kSavesPerRun));
    ASSERT_EQ(savesBegun(folder / "trace.txt"), kSavesPerRun);
    checkWhatWasLeft(kSavesPerRun);

    // Each round picks a save and kills the game a random while after the trace says it began:
    // mostly in the middle of it, now and then just after.
    std::mt19937 random(kDelaySeed);
    std::uniform_int_distribution<int> whichSave(1, kSavesPerRun);
    std::uniform_real_distribution<double> share(0.0, 1.2);
    int killed = 0;
    int midSave = 0;
    int midWrite = 0;
    int afterLastSave = 0;
    size_t savesDone = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        restorePristineFolder();
        const pid_t pid = launch();
        const int save = whichSave(random);
        const auto delay = std::chrono::duration_cast<Clock::duration>(oneSave * share(random));
        end = waitForSave(pid, save);
        if (end == RunEnd::Saving) end = killAfter(pid, delay);
        ASSERT_NE(end, RunEnd::Failed) << readBytes(folder / "game.log");
        const std::vector<std::string> done = savedDigests(folder / "trace.txt");
        ASSERT_LE(done.size(), reference.size());
        EXPECT_TRUE(std::equal(done.begin(), done.end(), reference.begin()))
            << "the same run saves the same states";
        savesDone += done.size();
        killed += end == RunEnd::Killed;
        afterLastSave += end == RunEnd::Finished;
        // The save's own trace lines tell a kill during a save: begun and never finished.
        midSave += end == RunEnd::Killed && savesBegun(folder / "trace.txt") > static_cast<int>(done.size());
        midWrite += end == RunEnd::Killed && temporaryLeft();
        checkWhatWasLeft(static_cast<int>(done.size()));
    }
    std::printf(
        "%d runs of %d saves, %zu saves finished: %d runs killed (%d of them mid-save, %d cutting a write "
        "short, a temporary file left), %d finished first\n",
        kRounds, kSavesPerRun, savesDone, killed, midSave, midWrite, afterLastSave);
    RecordProperty("killed", killed);
    RecordProperty("midSave", midSave);
    RecordProperty("midWrite", midWrite);
    RecordProperty("finishedFirst", afterLastSave);
    // A kill test proves nothing unless its kills land during saves, and during writes.
    EXPECT_GE(midSave, kRounds / 2) << "too few kills landed in the middle of a save";
    EXPECT_GE(midWrite, kRounds / 4) << "too few kills cut a write short";
}

}  // namespace
}  // namespace vantrell
