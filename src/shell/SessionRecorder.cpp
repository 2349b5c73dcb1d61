/*
 * Records a live session into a text file that a replay can run as a script. start creates a
 * locked temporary file beside the final name and writes the header with the user files embedded.
 * It then queues the starting window, pointer and pad state and registers the recorder as the
 * kit's input listener. Each input that heard receives becomes a pending line, and framePolled
 * stamps those lines with the frame that polled them. framePolled also joins the frame's step to
 * the current chunk, or writes that chunk and starts a new one. finish or finishAfterCrash writes
 * the last chunk and a closing line carrying the byte count, digest and last frame, then renames
 * the temporary; every byte passes through writeAll, which keeps that count and digest.
 */
#include "shell/SessionRecorder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "media/AtomicFile.h"
#include "media/BoundedFile.h"
#include "media/InputManager.h"
#include "media/Kit.h"
#include "media/PadButtons.h"
#include "shell/Game.h"
#include "shell/RecordingFile.h"
#include "shell/Script.h"
#include "shell/SignalSafeText.h"

namespace vantrell {

using signal_safe::putNumber;
using signal_safe::putText;

namespace {

constexpr int kMinWindowSide = 200;
constexpr int kMaxWindowSide = 16384;
// The step and pointer letters can only encode offsets in this range, counted from
// Script::kStepLetterBase; anything outside it forces a new chunk or a pointer jump.
constexpr int kLowestLetter = 'a' - Script::kStepLetterBase;
constexpr int kHighestLetter = 'z' - Script::kStepLetterBase;
constexpr char kStillStep[2] = {Script::kPathStill, 0};
constexpr char kJumpOpen[2] = {Script::kPathJumpOpen, 0};
constexpr char kJumpClose[2] = {Script::kPathJumpClose, 0};

// Microseconds as milliseconds with no more decimals than they need: 16700 is "16.7".
size_t putMillis(char* out, size_t used, size_t capacity, int64_t micros) {
    used = putNumber(out, used, capacity, micros / 1000);
    int64_t fraction = micros % 1000;
    if (fraction == 0) return used;
    char decimals[4] = {static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                        static_cast<char>('0' + fraction % 10), 0};
    // Only trailing zeros are cut and the first decimal always stays, so a fraction of 5 gives
    // "1.005" for 1005 micros, while 16700 loses two zeros to give "16.7".
    for (int last = 2; last > 0 && decimals[last] == '0'; --last) decimals[last] = 0;
    used = putText(out, used, capacity, ".");
    return putText(out, used, capacity, decimals);
}

// Local time as "YYYYmmdd-HHMMSS", so recording names sort by their start time.
std::string stamp(int64_t seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The user files the session starts from, as the header embeds them: a file that is not
// there is not embedded, and the replay starts without it as the session did.
void embedUserFiles(Game& game, RecordingFile& recording) {
    std::vector<std::string> names = RecordingFile::userFiles();
    // Pilot files and their backups are listed from the pilots folder and embedded under a
    // "pilots/" prefix, the same relative form as the other user files.
    for (const char* pattern : {"*.plt", "*.plt.bak"}) {
        for (const std::string& pilot : game.kit.listFiles(game.paths.pilotsFolder, pattern))
            names.push_back("pilots/" + pilot);
    }
    for (const std::string& name : names) {
        std::string bytes;
        std::string problem;
        const std::string path = game.paths.userFolder + name;
        // An absent file is skipped without a warning, because the session also starts without it;
        // only a file that exists but cannot be read within the size limit is reported.
        if (!std::filesystem::exists(path)) continue;
        if (BoundedFile::read(path, RecordingFile::kMaxEmbeddedBytes, bytes, problem)) {
            recording.files.emplace_back(name, bytes);
        } else {
            game.trace.warning("the recording leaves out " + path + ": it " + problem);
        }
    }
}

// A running session holds a lock on its temporary for as long as it records, and a crash or
// a kill lets it go: a temporary nobody holds is a dead session's. Opened without blocking,
// so something else under a temporary's name (a pipe) cannot stall the start.
bool heldByALiveSession(const std::string& path) {
    // When the open fails (no file, or a symlink refused by O_NOFOLLOW), the file counts as not
    // held, so the caller may remove it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    // Only EWOULDBLOCK means another process holds the lock. When the lock is taken here, close
    // releases it again at once.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace

// finish returns early once the recording is finished or was never started, so an explicit finish
// followed by destruction writes nothing twice.
SessionRecorder::~SessionRecorder() { finish(); }

bool SessionRecorder::start(Game& game, std::string& error) {
    // Without a usable user folder, game_ stays null, so heard, recordCommand and framePolled all
    // return at once.
    if (!game.paths.saving()) {
        error = "nothing is recorded: " + game.paths.savingProblem;
        return false;
    }
    game_ = &game;
    const std::string folder = game.paths.userFolder + RecordingFile::kFolder;
    game.kit.createFolder(folder);
    removeOldRecordings(game, folder);
    name_ = "session-" + stamp(game.options.startTime);
    // A name already taken in the same second gets a counter, so the names run "session-STAMP",
    // then "session-STAMP-2", "session-STAMP-3" and so on.
    for (int n = 2; std::filesystem::exists(folder + name_ + RecordingFile::kExtension); ++n)
        name_ = "session-" + stamp(game.options.startTime) + "-" + std::to_string(n);
    path_ = folder + name_ + RecordingFile::kExtension;
    fd_ = createTemporaryBeside(path_, temporaryPath_, error);
    if (fd_ < 0) {
        error = "nothing is recorded: " + error;
        return false;
    }
    // Where locks are not kept, a second game started on this folder could take it for a
    // dead session's; the recording goes on without.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    // The crash path cannot build strings, so the two paths are copied into fixed arrays now; a
    // path longer than the array is truncated by snprintf.
    std::snprintf(crashTemporary_, sizeof crashTemporary_, "%s", temporaryPath_.c_str());
    std::snprintf(crashPath_, sizeof crashPath_, "%s", path_.c_str());
    RecordingFile header;
    header.version = VANTRELL_VERSION;
    header.seed = game.options.seed;
    header.startTime = game.options.startTime;
    header.name = name_;
    embedUserFiles(game, header);
    // The digest is reset just before the header, so it covers every byte of the file, which is
    // what the closing line vouches for.
    digest_ = kDigestStart;
    const std::string text = header.header();
    writeAll(text.data(), text.size());
    // The window and the pointer as the first frame finds them.
    int width = 0;
    int height = 0;
    game.kit.windowSize(width, height);
    appendPending(game.kit.fullscreen() ? "window-mode fullscreen" : "window-mode windowed");
    // These go through heard like real input, so they are stamped with the first polled frame; the
    // pointer becomes the first chunk's path start instead of an event line.
    heard(KitInput{KitInput::Kind::WindowSize, width, height});
    int x = 0;
    int y = 0;
    game.kit.mousePosition(x, y);
    heard(KitInput{KitInput::Kind::Pointer, x, y});
    recordPadAsFound(game.kit);
    // The listener is registered last, so no live input can land ahead of the starting state
    // recorded above.
    game.kit.setInputListener(this);
    // A failed header write is reported here as false.
    return !failed_;
}

// A pad that was plugged in before the first frame, held as it is.
void SessionRecorder::recordPadAsFound(const Kit& kit) {
    if (!kit.joystickPresent()) return;
    const std::string name = kit.joystickName();
    // The plug line comes first so a replay knows the pad before its held buttons and non-zero
    // axes follow.
    heard(KitInput{KitInput::Kind::PadPlug, 0, 0, name.c_str()});
    for (int button = 0; button < kPadButtonCount; ++button) {
        if (kit.joystickButton(button)) heard(KitInput{KitInput::Kind::PadDown, button, 0});
    }
    for (int axis = 0; axis < kPadAxisCount; ++axis) {
        if (kit.joystickAxis(axis) != 0) heard(KitInput{KitInput::Kind::PadAxis, axis, kit.joystickAxis(axis)});
    }
}

void SessionRecorder::removeOldRecordings(Game& game, const std::string& folder) {
    std::error_code error;
    for (const std::string& name : game.kit.listFiles(folder, ".*")) {
        // Hidden files are leftover temporaries; atomicTemporaryTarget gives the name each would
        // have been renamed to. Only those targeting a recording, and whose lock no living session
        // holds, are removed.
        if (atomicTemporaryTarget(name).ends_with(RecordingFile::kExtension) && !heldByALiveSession(folder + name))
            std::filesystem::remove(folder + name, error);
    }
    const std::vector<std::string> kept = game.kit.listFiles(folder, std::string("*") + RecordingFile::kExtension);
    // Names begin with the start time, so the oldest sort first; the new one makes it kKept.
    for (size_t i = 0; i + kKept <= kept.size(); ++i) std::filesystem::remove(folder + kept[i], error);
}

void SessionRecorder::heard(const KitInput& input) {
    // Input that arrives before start or after finish is ignored.
    if (!game_ || finished_) return;
    char line[96];
    size_t n = 0;
    // One byte is kept back for the terminator written after the switch.
    const size_t cap = sizeof line - 1;
    const auto key = [&](const char* command) {
        const int code = game_->input ? game_->input->codeForKitKey(input.a) : -1;
        const bool alt = InputManager::isAltKitKey(input.a);
        // An unmapped key is dropped unless it is an Alt key going down or up. An Alt key is
        // always written as "Alt" rather than a code.
        if (code < 0 && !(alt && input.kind != KitInput::Kind::KeyRepeat)) return;
        n = putText(line, n, cap, command);
        n = alt ? putText(line, n, cap, "Alt") : putNumber(line, n, cap, code);
    };
    switch (input.kind) {
        case KitInput::Kind::KeyDown: key("key-down "); break;
        case KitInput::Kind::KeyUp: key("key-up "); break;
        case KitInput::Kind::KeyRepeat: key("key-repeat "); break;
        case KitInput::Kind::ButtonDown:
        case KitInput::Kind::ButtonUp:
            n = putText(line, n, cap, input.kind == KitInput::Kind::ButtonDown ? "button-down " : "button-up ");
            // Any button other than 0 is written as "right".
            n = putText(line, n, cap, input.a == 0 ? "left" : "right");
            break;
        case KitInput::Kind::Pointer:
            // Written with the chunk's path, as it stands when the frame polls.
            pointerHeard_ = true;
            heardX_ = input.a;
            heardY_ = input.b;
            break;
        case KitInput::Kind::Wheel:
            // Each notch becomes its own line, capped at 16, so a wheel value of -3 gives three
            // "wheel down" lines.
            for (int notch = 0; notch < std::min(std::abs(input.a), 16); ++notch)
                appendPending(input.a > 0 ? "wheel up" : "wheel down");
            break;
        case KitInput::Kind::FocusLost: n = putText(line, n, cap, "focus-lost"); break;
        case KitInput::Kind::FocusGained: n = putText(line, n, cap, "focus-gained"); break;
        case KitInput::Kind::PadPlug: n = putText(line, putText(line, n, cap, "pad-plug "), cap, input.text ? input.text : ""); break;
        case KitInput::Kind::PadUnplug: n = putText(line, n, cap, "pad-unplug"); break;
        case KitInput::Kind::PadDown:
        case KitInput::Kind::PadUp:
            n = putText(line, n, cap, input.kind == KitInput::Kind::PadDown ? "pad-down " : "pad-up ");
            n = putText(line, n, cap, padButtonName(input.a));
            break;
        case KitInput::Kind::PadAxis:
            n = putText(line, putText(line, n, cap, "pad-axis "), cap, padAxisName(input.a));
            n = putNumber(line, putText(line, n, cap, " "), cap, input.b);
            break;
        case KitInput::Kind::WindowSize:
            // Sides are clamped into the allowed window range, so 100 by 5000 is recorded as
            // "window-size 200 5000".
            n = putNumber(line, putText(line, n, cap, "window-size "), cap, std::clamp(input.a, kMinWindowSide, kMaxWindowSide));
            n = putNumber(line, putText(line, n, cap, " "), cap, std::clamp(input.b, kMinWindowSide, kMaxWindowSide));
            break;
    }
    // Pointer and wheel cases leave n at zero: the pointer waits for followPointer and the wheel
    // lines are already pending.
    if (n == 0) return;
    line[n] = 0;
    appendPending(line);
}

void SessionRecorder::recordCommand(const ScriptCommand& command, bool afterDraw) {
    if (!game_ || finished_) return;
    const std::string line = command.name + (command.argument.empty() ? "" : " " + command.argument);
    // The 24 bytes leave room for the frame number and separators. Before the first polled frame,
    // or when the chunk's event buffer is nearly full, the line waits for the next frame instead.
    if (afterDraw && chunkSteps_ > 0 && eventsUsed_ + line.size() + 24 <= kEventBytes) {
        stampLine(lastFrame_, line.data(), line.size());
    } else {
        appendPending(line.c_str());
    }
}

// A frame's input waits here until the frame that polls it is known. A flood beyond the
// buffer within one frame is dropped rather than let memory grow.
void SessionRecorder::appendPending(const char* text) {
    const size_t length = std::char_traits<char>::length(text);
    // A line that does not fit whole, together with its newline, is dropped rather than cut, and
    // each drop warns.
    if (pendingUsed_ + length + 1 > kPendingBytes) {
        if (game_) game_->trace.warning("the recording drops input beyond what one frame can hold");
        return;
    }
    pendingUsed_ = putText(pending_, pendingUsed_, kPendingBytes, text);
    pending_[pendingUsed_++] = '\n';
}

void SessionRecorder::framePolled(long frame, int64_t stepMicros) {
    if (!game_ || finished_) return;
    const int64_t offset = stepMicros - chunkBase_;
    // Letters encode the step relative to the chunk's first step, not the previous frame's, so a
    // chunk with a steady step is all base letters.
    const int64_t letter = offset / Script::kStepLetterMicros;
    // Each line gains its frame number, at most a dozen bytes.
    const bool roomForEvents = eventsUsed_ + pendingUsed_ * 3 <= kEventBytes;
    // A step joins only if it is an exact multiple of the letter unit and within the letter range,
    // the chunk has fewer than 60 steps, and the events buffer has room. Otherwise a new chunk
    // starts with this frame's step as its base.
    const bool joins = chunkSteps_ > 0 && chunkSteps_ < kStepsPerChunk && offset % Script::kStepLetterMicros == 0 &&
                       letter >= kLowestLetter && letter <= kHighestLetter && roomForEvents;
    if (joins) {
        letters_[chunkSteps_++] = static_cast<char>(Script::kStepLetterBase + letter);
    } else {
        // The finished chunk is written before the chunk state is reset, and pending lines are
        // stamped afterwards, so they always belong to the new chunk.
        writeChunk();
        chunkFrame_ = frame;
        chunkBase_ = stepMicros;
        letters_[0] = Script::kStepLetterBase;
        chunkSteps_ = 1;
    }
    // The pointer is folded in before the pending lines are stamped and before lastFrame_ moves
    // on.
    followPointer(!joins);
    stampPending(frame);
    lastFrame_ = frame;
}

void SessionRecorder::stampPending(long frame) {
    size_t start = 0;
    // Pending lines are split at their newlines; each keeps its order and gets this frame's
    // number.
    for (size_t i = 0; i < pendingUsed_; ++i) {
        if (pending_[i] != '\n') continue;
        stampLine(frame, pending_ + start, i - start);
        start = i + 1;
    }
    pendingUsed_ = 0;
}

void SessionRecorder::stampLine(long frame, const char* text, size_t length) {
    eventsUsed_ = putNumber(events_, eventsUsed_, kEventBytes, frame);
    eventsUsed_ = putText(events_, eventsUsed_, kEventBytes, " ");
    // Text that would overrun the events buffer is cut off silently, and the newline too when
    // there is no room left for it.
    for (size_t k = 0; k < length && eventsUsed_ < kEventBytes; ++k) events_[eventsUsed_++] = text[k];
    if (eventsUsed_ < kEventBytes) events_[eventsUsed_++] = '\n';
}

// The chunk's steps: its first frame's, and letters only where they differ. Safe in a
// signal handler.
size_t SessionRecorder::formatStepsLine(char* line, size_t capacity) const {
    size_t n = putNumber(line, 0, capacity, chunkFrame_);
    n = putText(line, n, capacity, " frame-step ");
    n = putMillis(line, n, capacity, chunkBase_);
    bool varies = false;
    // The letters are written only when at least one differs from the base, so a chunk of equal
    // steps is just "FRAME frame-step MILLIS".
    for (int i = 0; i < chunkSteps_; ++i) varies = varies || letters_[i] != Script::kStepLetterBase;
    if (varies) {
        n = putText(line, n, capacity, " ");
        for (int i = 0; i < chunkSteps_ && n < capacity; ++i) line[n++] = letters_[i];
    }
    return putText(line, n, capacity, "\n");
}

// A move of a few pixels is a pair of letters, a farther one a jump to the place itself.
void SessionRecorder::followPointer(bool chunkStarts) {
    // The deltas are taken against the last position given, before it is updated below. The first
    // heard position always counts as a move.
    const bool moved = pointerHeard_ && (!pointerGiven_ || heardX_ != pointerX_ || heardY_ != pointerY_);
    const int dx = heardX_ - pointerX_;
    const int dy = heardY_ - pointerY_;
    pointerHeard_ = false;
    if (moved) {
        pointerX_ = heardX_;
        pointerY_ = heardY_;
        pointerGiven_ = true;
    }
    // A new chunk's path starts at the pointer's current place. pathMoves_ records whether it
    // moved on that first frame, and so whether a path line is written at all.
    if (chunkStarts) {
        pathMoves_ = moved;
        pathStartX_ = pointerX_;
        pathStartY_ = pointerY_;
        pathUsed_ = 0;
        pathStill_ = 0;
        return;
    }
    // Frames without a move are only counted; they are written as still steps only when a later
    // move follows, so still frames at a chunk's end cost nothing.
    if (!moved) {
        ++pathStill_;
        return;
    }
    for (; pathStill_ > 0; --pathStill_) pathUsed_ = putText(pathSteps_, pathUsed_, kPathBytes, kStillStep);
    pathMoves_ = true;
    // If both deltas fit the letter range, the move is two letters; otherwise the step is a jump
    // to the absolute position, written between the jump marks as "X,Y".
    if (dx >= kLowestLetter && dx <= kHighestLetter && dy >= kLowestLetter && dy <= kHighestLetter) {
        const char letters[3] = {static_cast<char>(Script::kStepLetterBase + dx),
                                 static_cast<char>(Script::kStepLetterBase + dy), 0};
        pathUsed_ = putText(pathSteps_, pathUsed_, kPathBytes, letters);
        return;
    }
    pathUsed_ = putNumber(pathSteps_, putText(pathSteps_, pathUsed_, kPathBytes, kJumpOpen), kPathBytes, pointerX_);
    pathUsed_ = putNumber(pathSteps_, putText(pathSteps_, pathUsed_, kPathBytes, ","), kPathBytes, pointerY_);
    pathUsed_ = putText(pathSteps_, pathUsed_, kPathBytes, kJumpClose);
}

// "FRAME pointer-path X Y STEPS", when the pointer moved within the chunk. Safe in a signal
// handler.
size_t SessionRecorder::formatPathLine(char* line, size_t capacity) const {
    // A length of 0 makes emitChunk write nothing for the path.
    if (!pathMoves_) return 0;
    size_t n = putNumber(line, 0, capacity, chunkFrame_);
    n = putText(line, n, capacity, " pointer-path ");
    n = putNumber(line, n, capacity, pathStartX_);
    n = putText(line, n, capacity, " ");
    n = putNumber(line, n, capacity, pathStartY_);
    if (pathUsed_ > 0) n = putText(line, n, capacity, " ");
    for (size_t i = 0; i < pathUsed_ && n < capacity; ++i) line[n++] = pathSteps_[i];
    return putText(line, n, capacity, "\n");
}

template <typename Write>
void SessionRecorder::emitChunk(Write write) const {
    // A chunk with no steps (nothing polled since the last write) writes nothing at all, not even
    // a steps line.
    if (chunkSteps_ == 0) return;
    char steps[kStepsLineBytes];
    write(steps, formatStepsLine(steps, sizeof steps));
    char path[kPathLineBytes];
    write(path, formatPathLine(path, sizeof path));
    write(events_, eventsUsed_);
}

// The chunk's steps, its pointer's path, then its events. Safe in a signal handler.
void SessionRecorder::writeChunk() {
    emitChunk([this](const char* data, size_t size) { writeAll(data, size); });
    // The path state is not reset here; followPointer resets it when framePolled starts the next
    // chunk.
    chunkSteps_ = 0;
    eventsUsed_ = 0;
}

bool SessionRecorder::writeAll(const char* data, size_t size) {
    if (fd_ < 0 || failed_) return false;
    // The count and digest advance before the write, matching what the closing line will claim.
    digest_ = continueDigest(digest_, data, size);
    bytes_ += size;
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        // An interrupted write is retried, and partial writes loop until everything is written.
        if (written < 0 && errno == EINTR) continue;
        // A write that fails or writes nothing marks the recording failed, and every later
        // writeAll returns false without writing.
        if (written <= 0) {
            failed_ = true;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

void SessionRecorder::writeClosing() {
    char line[RecordingFile::kClosingLineBytes];
    // The closing line carries the byte count and digest of everything before it, so it must be
    // the last write.
    writeAll(line, RecordingFile::formatClosingLine(line, sizeof line, bytes_, digest_, lastFrame_));
}

bool SessionRecorder::finish() {
    if (fd_ < 0 || finished_) return !failed_;
    // The listener is detached first so no input arrives while the file closes.
    if (game_) game_->kit.setInputListener(nullptr);
    finishAfterCrash();
    // A recording that could not be written whole leaves no temporary behind.
    if (failed_) std::filesystem::remove(temporaryPath_);
    return !failed_;
}

bool SessionRecorder::finishAfterCrash() {
    if (fd_ < 0 || finished_) return false;
    // finished_ is set first, so a second call (from a handler or the destructor) returns false
    // before touching the file again.
    finished_ = true;
    writeChunk();
    writeClosing();
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    // The rename is tried only after fsync and close both succeed, and it uses the fixed arrays so
    // nothing here allocates.
    failed_ = failed_ || !synced || !closed || ::rename(crashTemporary_, crashPath_) != 0;
    return !failed_;
}

std::string SessionRecorder::saveSoFar() {
    if (fd_ < 0 || finished_ || failed_) return "Recording not saved: this session is not recorded.";
    std::string contents;
    std::string problem;
    // The file on disk must hold exactly the bytes written so far; a shorter or longer read means
    // it cannot be trusted as the base of the copy.
    if (!BoundedFile::read(temporaryPath_, RecordingFile::kMaxFileBytes, contents, problem) || contents.size() != bytes_)
        return "Recording not saved: its file " + problem;
    // The chunk in memory, then a closing line over it all, as finishing would write them.
    emitChunk([&contents](const char* data, size_t size) { contents.append(data, size); });
    // The digest is computed afresh over the copy, so the live recording's digest_, bytes_ and
    // in-memory chunk stay untouched and are written later as usual.
    contents += RecordingFile::closingLine(contents.size(), continueDigest(kDigestStart, contents.data(), contents.size()),
                                           lastFrame_);
    // The copy's name is derived from the recording's name and the last frame.
    const std::string name = RecordingFile::savedSoFarName(name_, lastFrame_);
    const std::string folder = game_->paths.userFolder + RecordingFile::kFolder;
    if (!writeFileAtomically(folder + name, contents, &problem)) return "Recording not saved: " + problem;
    return "Recording so far saved: " + std::string(RecordingFile::kFolder) + name;
}

}  // namespace vantrell
