/*
 * Keeps the pilots folder: saving, loading, listing, backing up and deleting pilot files, plus the
 * menu flags that say whether a pilot can be continued. A save captures the world into a
 * BinaryWriter, keeps the previous good file as a backup, writes the new file and then the
 * lastpilot marker naming it. A load reads the file through PilotFile::read with the savedworld
 * limits and only then applies it to the game. When the paths say nothing may be saved, the
 * template and the last save live in memory instead, and loadTemplate and loadLastPilot read those
 * images.
 */
#include "shell/PilotFiles.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string_view>

#include "economy/Economy.h"
#include "flight/MessageLog.h"
#include "galaxy/Galaxy.h"
#include "media/AtomicFile.h"
#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"
#include "media/BoundedFile.h"
#include "media/Kit.h"
#include "media/SoundSystem.h"
#include "missions/DialogueManager.h"
#include "pilot/Pilot.h"
#include "catalog/ShipCatalog.h"
#include "pilot/PilotFile.h"
#include "shell/Game.h"
#include "shell/SavedWorld.h"
#include "shell/UserFolder.h"

namespace vantrell {

namespace {

constexpr std::string_view kPilotSuffix = ".plt";
constexpr std::string_view kBackupSuffix = ".bak";

std::string bytesOf(const BinaryWriter& writer) {
    return std::string(writer.bytes().begin(), writer.bytes().end());
}

BinaryReader imageReader(const std::string& bytes) {
    return BinaryReader(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The text must be strictly longer than the suffix, so a file named just ".plt" never yields an
// empty pilot name.
bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool PilotFiles::usableName(const std::string& name) {
    // The length cap matches what BinaryWriter can store as text, because savePilot writes the
    // name into the marker.
    if (name.empty() || name.size() > BinaryWriter::kMaxTextLength) return false;
    if (name.find("..") != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Slashes, backslashes, control characters and DEL are refused, so "Kay" passes while
        // "a/b" or a name holding a tab does not.
        return c == '/' || c == '\\' || u < 32 || u == 127;
    });
}

std::string PilotFiles::pilotPath(const std::string& name) const {
    const std::string& folder = game_->paths.pilotsFolder;
    // The path is built by plain concatenation: folder "p/" and name "Kay" give "p/Kay.plt". An
    // unknown folder gives an empty path.
    return folder.empty() ? std::string() : folder + name + std::string(kPilotSuffix);
}

std::string PilotFiles::backupPath(const std::string& name) const {
    const std::string path = pilotPath(name);
    // "p/Kay.plt" becomes "p/Kay.plt.bak", and an empty pilot path stays empty.
    return path.empty() ? path : path + std::string(kBackupSuffix);
}

std::string PilotFiles::savingNotice() const {
    const FileLocations& paths = game_->paths;
    return paths.saving() ? std::string() : "Nothing will be saved: " + paths.savingProblem + ".";
}

bool PilotFiles::hasBackup(const std::string& name) const {
    std::error_code error;
    // The error_code overload turns a filesystem failure into false instead of an exception.
    return usableName(name) && std::filesystem::is_regular_file(backupPath(name), error);
}

PilotFiles::Summary PilotFiles::summary(const std::string& name) const {
    Summary summary;
    if (!usableName(name)) return summary;
    BinaryReader reader = BinaryReader::fromFile(pilotPath(name));
    PilotFile file;
    // damaged stays true unless the whole file passes the same checks a load makes; only then are
    // its system and ship class indices looked up.
    if (!reader.ok() || !file.read(reader, savedworld::limits(*game_))) return summary;
    summary.damaged = false;
    summary.system = game_->galaxy->system(file.currentSystem).name;
    summary.shipClass = game_->shipClasses->shipClass(file.shipClass).name;
    summary.credits = file.credits;
    return summary;
}

std::string PilotFiles::deletedFolder() const {
    const std::string& folder = game_->paths.pilotsFolder;
    return folder.empty() ? folder : folder + "deleted/";
}

namespace {

// The first name in the folder that nothing holds yet: the file's own, then with .2, .3 ...
std::filesystem::path freeName(const std::filesystem::path& folder, const std::string& fileName) {
    std::error_code error;
    // symlink_status looks at a link itself, so even a dangling link counts as taken. With Kay.plt
    // and Kay.plt.2 present, the loop returns Kay.plt.3.
    std::filesystem::path target = folder / fileName;
    for (int n = 2; std::filesystem::symlink_status(target, error).type() != std::filesystem::file_type::not_found;
         ++n)
        target = folder / (fileName + "." + std::to_string(n));
    return target;
}

}  // namespace

bool PilotFiles::moveToDeleted(const std::string& name) {
    // This is refused when the name could reach outside the folder or when nothing may be written.
    if (!usableName(name) || !game_->paths.saving()) {
        tell("\"" + name + "\" cannot be deleted here.");
        return false;
    }
    std::error_code error;
    const std::filesystem::path folder = deletedFolder();
    std::filesystem::create_directories(folder, error);
    if (error) {
        tell("The deleted folder cannot be made: " + error.message() + ".");
        return false;
    }
    // The pilot file moves first, then its backup; the first failure ends the move, with message()
    // naming the file.
    for (const std::string& path : {pilotPath(name), backupPath(name)}) {
        const std::filesystem::path from = path;
        // A file that is not there, such as a missing backup, is skipped rather than treated as a
        // failure.
        if (std::filesystem::symlink_status(from, error).type() == std::filesystem::file_type::not_found) continue;
        std::filesystem::rename(from, freeName(folder, from.filename().string()), error);
        if (error) {
            tell(from.filename().string() + " cannot be moved: " + error.message() + ".");
            return false;
        }
    }
    // Only after both moves does the marker go and the name list get rebuilt from the folder.
    forgetMarkerOf(name);
    listPilots();
    message_.clear();
    return true;
}

void PilotFiles::tell(const std::string& text) {
    message_ = text;
    // Every problem is also written to the trace.
    game_->trace.line(text);
}

// Saves happen on the way back into flight, so the flight's message log tells the player too.
void PilotFiles::tellInFlight(const std::string& text) {
    tell(text);
    if (game_->messages) game_->messages->addMessage(message_);
}

bool PilotFiles::writeAtomically(const std::string& path, const std::string& bytes, const std::string& what) {
    // Passing nullptr skips the error text that savePilot asks for with &error; the player gets
    // this fixed message instead.
    if (writeFileAtomically(path, bytes, nullptr, writePace)) return true;
    tellInFlight("Could not save " + what + ": the pilots folder cannot be written; the old save is kept.");
    return false;
}

namespace {

// The files of the pilots folder the game writes through a temporary.
bool ownFile(const std::string& name) {
    return name == "default" || name == "lastpilot" || name == UserFolder::kWriteProbe ||
           endsWith(name, kPilotSuffix) ||
           endsWith(name, std::string(kPilotSuffix) + std::string(kBackupSuffix));
}

}  // namespace

void PilotFiles::removeStaleTemporaries() {
    if (!game_->paths.saving()) return;
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    // A failure to open or advance the folder ends the scan. Each entry's own errors go to
    // entryError, so one bad entry does not end it.
    for (fs::directory_iterator entry(game_->paths.pilotsFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code entryError;
        // The entry's name is mapped through atomicTemporaryTarget, and the entry is kept only
        // when ownFile accepts the result and the entry itself is a regular file.
        if (!ownFile(atomicTemporaryTarget(entry->path().filename().string())) ||
            entry->symlink_status(entryError).type() != fs::file_type::regular)
            continue;
        removed += fs::remove(entry->path(), entryError) ? 1 : 0;
    }
    if (removed > 0)
        game_->trace.line("Removed " + std::to_string(removed) + " temporary files left by an earlier run.");
}

bool PilotFiles::writeTemplate() {
    BinaryWriter writer;
    savedworld::capture(*game_).write(writer);
    // The image is kept even when nothing may be saved, since loadTemplate then reads it from
    // memory.
    templateImage_ = bytesOf(writer);
    if (!game_->paths.saving()) return false;
    return writeAtomically(game_->paths.defaultPilot, templateImage_, "the new game template");
}

void PilotFiles::keepBackup(const std::string& name) {
    // Only a regular file of a sane size is worth keeping; anything else is left alone.
    std::string bytes;
    std::string problem;
    // The current save is read as bytes and checked as a pilot file before it is copied, so a
    // malformed save never replaces a good backup. For example, after loading from the backup
    // because the main file failed, the backup survives the next save.
    if (!BoundedFile::read(pilotPath(name), BinaryReader::kMaxFileBytes, bytes, problem)) return;
    BinaryReader reader = imageReader(bytes);
    PilotFile old;
    if (!old.read(reader, savedworld::limits(*game_))) return;
    // A backup that cannot be written leaves the last good one in place.
    writeFileAtomically(backupPath(name), bytes, nullptr, writePace);
}

bool PilotFiles::savePilot() {
    BinaryWriter writer;
    // The world is captured before the saving check, so a run without a writable folder still
    // keeps this image for loadLastPilot.
    savedworld::capture(*game_).write(writer);
    if (!game_->paths.saving()) {
        unsavedPilot_ = bytesOf(writer);
        tell(savingNotice());
        return false;
    }
    const std::string name = game_->pilot->name;
    if (!usableName(name)) {
        tell("The pilot's name \"" + name + "\" cannot name a file; the pilot was not saved.");
        return false;
    }
    // The order is the backup of the previous file, then the new file, then the marker.
    keepBackup(name);
    if (!writeAtomically(pilotPath(name), bytesOf(writer), "the pilot " + name)) return false;
    // The marker follows the file, so it never names a pilot whose save failed. A marker that
    // is not a regular file is only ever replaced by the rename, never removed first.
    BinaryWriter marker;
    marker.writeText(name);
    std::string error;
    // Here the error text is asked for and put into the flight message.
    if (writeFileAtomically(game_->paths.lastPilotMarker, bytesOf(marker), &error)) return true;
    tellInFlight("The pilot " + name + " was saved, but the last pilot marker cannot be written: " + error +
                 ".");
    return false;
}

bool PilotFiles::loadPilotFile(const std::string& path) {
    return loadImage(BinaryReader::fromFile(path), fileName(path));
}

bool PilotFiles::loadImage(BinaryReader reader, const std::string& what) {
    PilotFile file;
    if (!reader.ok() || !file.read(reader, savedworld::limits(*game_))) {
        tell(what + " cannot be loaded: " + reader.error() + ".");
        return false;
    }
    savedworld::apply(file, *game_);
    // Dialogues queued for the world just replaced would speak of a story the pilot is not in.
    if (game_->dialogues) game_->dialogues->reset();
    // A successful load clears died, which is why reloadAfterDeath sets it again afterwards.
    died = false;
    message_.clear();
    return true;
}

void PilotFiles::loadLastPilot() {
    // An in-memory save from this run wins over any file, since a run that writes nothing never
    // updates the marker.
    if (!unsavedPilot_.empty()) {
        lastLoadFailed_ = !loadImage(imageReader(unsavedPilot_), "The last save");
        return;
    }
    // No marker, or a pilots folder that cannot even be looked into, means no last pilot.
    const std::string& path = game_->paths.lastPilotMarker;
    std::error_code unreachable;
    const auto status = std::filesystem::symlink_status(path, unreachable);
    // An empty marker path, a folder that cannot be looked into or a missing marker all mean no
    // last pilot, not a failed load.
    if (path.empty() || unreachable || status.type() == std::filesystem::file_type::not_found) {
        noLastPilot = true;
        return;
    }
    // Anything else at the marker's name (a folder, a pipe, a huge file) is a damaged marker:
    // the pilots stay loadable from the load screen.
    std::string name;
    std::string damage;
    if (!readMarker(name, damage)) {
        lastLoadFailed_ = true;
        tell("The last pilot marker is damaged (" + damage + "); load a pilot or start a new game.");
        return;
    }
    // lastLoadFailed_ records the outcome, which canContinue reads.
    lastLoadFailed_ = !loadPilotFile(pilotPath(name));
}

bool PilotFiles::readMarker(std::string& name, std::string& damage) const {
    BinaryReader marker = BinaryReader::fromFile(game_->paths.lastPilotMarker);
    name = marker.readText("the pilot name");
    // Each check runs only while the reader is still ok, so error() keeps the first problem found.
    if (marker.ok() && !marker.atEnd()) marker.fail("trailing bytes after the pilot name");
    if (marker.ok() && !usableName(name)) marker.fail("it names no pilot file");
    damage = marker.ok() ? std::string() : marker.error();
    return marker.ok();
}

// A deleted pilot is not the one to continue: the menu stops offering it, and the next start
// does not go looking for its file. The marker holds nothing but the name, which the deleted
// folder keeps.
void PilotFiles::forgetMarkerOf(const std::string& name) {
    std::string marked;
    std::string damage;
    // A damaged marker, or one naming another pilot, is left alone.
    if (!readMarker(marked, damage) || marked != name) return;
    std::error_code ignored;
    std::filesystem::remove(game_->paths.lastPilotMarker, ignored);
    noLastPilot = true;
}

bool PilotFiles::loadAndFly(const std::string& path) {
    if (!loadPilotFile(path)) return false;
    noLastPilot = false;
    lastLoadFailed_ = false;
    // Saving straight after the load makes this pilot the marker's and rewrites its file; the
    // current system is then entered before flight resumes.
    savePilot();
    enterCurrentSystem();
    game_->setGameState(kStateSpace);
    return true;
}

bool PilotFiles::loadPilot(const std::string& name) {
    if (!usableName(name)) {
        tell(name.empty() ? "Choose a pilot to load." : "\"" + name + "\" cannot name a pilot file.");
        return false;
    }
    return loadAndFly(pilotPath(name));
}

bool PilotFiles::loadBackup(const std::string& name) {
    // The backup is only tried when hasBackup finds a regular backup file for a usable name.
    return hasBackup(name) && loadAndFly(backupPath(name));
}

bool PilotFiles::createPilot(const std::string& name) {
    // Always rebuilt: without a marker a stale list would let a new pilot overwrite an old one.
    listPilots();
    if (name.empty()) {
        tell("Type a name for the new pilot first.");
        return false;
    }
    // The checks run in order (empty, taken, then unusable), and the first to fail sets the
    // message.
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) {
        tell("A pilot named " + name + " already exists; choose another name.");
        return false;
    }
    if (!usableName(name)) {
        tell("A pilot's name cannot hold \"..\", slashes or control characters.");
        return false;
    }
    // A template that fails to load leaves the flags and the pilot's name as they were.
    if (!loadTemplate()) return false;
    game_->pilot->name = name;
    // The new name is appended directly, so the list holds it without another scan.
    names_.push_back(name);
    noLastPilot = false;
    lastLoadFailed_ = false;
    savePilot();
    // Market days advance after the save, so the file just written holds the template's markets.
    economy::advanceMarketDays(*game_, economy::kNewPilotMarketDays);
    game_->setGameState(kStateSpace);
    enterCurrentSystem();
    return true;
}

bool PilotFiles::loadTemplate() {
    // With saving on, the template comes from the default file; otherwise it comes from the image
    // writeTemplate kept.
    if (game_->paths.saving()) return loadPilotFile(game_->paths.defaultPilot);
    return loadImage(imageReader(templateImage_), "The new game template");
}

const std::vector<std::string>& PilotFiles::listPilots() {
    names_.clear();
    if (game_->paths.pilotsFolder.empty()) return names_;
    for (const std::string& file : game_->kit.listFiles(game_->paths.pilotsFolder, "*.*")) {
        // "Kay.plt" lists as "Kay", while "Kay.plt.bak" and other files are ignored.
        if (endsWith(file, kPilotSuffix)) names_.push_back(file.substr(0, file.size() - kPilotSuffix.size()));
    }
    return names_;
}

void PilotFiles::reloadAfterDeath() {
    loadLastPilot();
    // These flags are set after the load, because a successful load clears died; the menu must
    // then enter the system again.
    died = true;
    needsSystemEntry = true;
}

void PilotFiles::enterCurrentSystem() {
    game_->moves.enterSystem(game_->galaxy->currentSystem);
    needsSystemEntry = false;
}

void PilotFiles::consume(const GameEvent& event) {
    if (event.kind == GameEventKind::ArrivedInSystem) needsSystemEntry = false;
}

void PilotFiles::dump(std::ostream& out) const {
    out << "menu.died=" << died << '\n';
    // The bools print as 0 or 1 under default stream formatting.
    out << "menu.needsSystemEntry=" << needsSystemEntry << '\n';
    out << "menu.noLastPilot=" << noLastPilot << '\n';
}

}  // namespace vantrell
