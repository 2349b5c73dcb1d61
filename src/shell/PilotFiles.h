#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "events/GameEventConsumer.h"
#include "media/AtomicFile.h"

namespace vantrell {

class BinaryReader;
class Game;

// The saved games in the pilots folder: the "default" template of a new game, one
// "<name>.plt" per pilot with the previous save kept as "<name>.plt.bak", and the
// "lastpilot" marker. Every write goes through a temporary file renamed over the old one.
// Every read checks the whole file before the world is touched, so a bad file leaves the
// running game as it was and message() says why. It also keeps the main menu's three flags.
// When the user folder may not be written, nothing is: new pilots start from the template
// kept in memory, pilots already there can still be loaded, and a save is refused with the
// reason but kept in memory for a death to return to.
class PilotFiles : public GameEventConsumer {
public:
    explicit PilotFiles(Game& game) : game_(&game) {}

    // Any entry into a star system means resuming from the menu need not enter one again.
    void consume(const GameEvent& event) override;

    // Removes the temporary files of saves a crash or a kill interrupted: only regular files
    // whose names are those of the game's own temporaries, never what a link points to.
    void removeStaleTemporaries();
    // Writes the freshly built world as the template every new pilot starts from.
    bool writeTemplate();
    // Writes the pilot file of the pilot's name, then the marker naming it.
    bool savePilot();
    // One line for the menu when this run saves nothing, saying why; empty while saving works.
    std::string savingNotice() const;
    // Reads a whole pilot file into the world; false, with the world untouched, when the file
    // cannot be read or is malformed.
    bool loadPilotFile(const std::string& path);
    // Loads the pilot the marker names; without a marker the no-last-pilot flag is set.
    void loadLastPilot();
    // The load screen's choice: load, save (which makes it the last pilot), enter the current
    // system and fly.
    bool loadPilot(const std::string& name);
    // The same from the pilot's previous save, when its file would not load.
    bool loadBackup(const std::string& name);
    // A new pilot from the template: false, with the screen staying open, for an empty,
    // taken or unusable name.
    bool createPilot(const std::string& name);
    // Rebuilds the list of pilot names from the "*.plt" files, in folder order.
    const std::vector<std::string>& listPilots();
    const std::vector<std::string>& pilotNames() const { return names_; }
    // What the player's ship's death does three seconds on: the last save comes back and the
    // menu will enter its system afresh.
    void reloadAfterDeath();
    // The menu's way back to flight after a death, a load or a new pilot.
    void enterCurrentSystem();
    // Whether the menu may continue the current pilot: one was loaded and the last load did
    // not fail.
    bool canContinue() const { return !noLastPilot && !lastLoadFailed_; }
    bool hasBackup(const std::string& name) const;

    // What the load screen tells of a pilot, read through the same checks as a load.
    struct Summary {
        bool damaged = true;
        std::string system;
        std::string shipClass;
        double credits = 0.0;
    };
    Summary summary(const std::string& name) const;
    // Moves the pilot's file and its backup into the pilots folder's "deleted" folder, never
    // over a file there (a later name gets a number); nothing of the pilot is unlinked. The
    // last-pilot marker goes when it names this pilot, and Continue with it. False, with
    // message() saying why, when a file could not be moved.
    bool moveToDeleted(const std::string& name);
    std::string deletedFolder() const;

    // A pilot name is a file name inside the pilots folder and nothing else.
    static bool usableName(const std::string& name);
    // Empty when no pilots folder is known: a pilot is never looked for beside the game.
    std::string pilotPath(const std::string& name) const;
    std::string backupPath(const std::string& name) const;
    // The last problem in one line for the player; empty after a success.
    const std::string& message() const { return message_; }
    // menu.* and settings.* keys for scripts and tools.
    void dump(std::ostream& out) const;

    bool noLastPilot = false;
    bool died = false;
    bool needsSystemEntry = true;
    // How the pilot file and its backup are written: at once, unless a test asks for pauses.
    WritePace writePace;

private:
    // Reads and checks a file image against this world, then puts it in place; false with
    // message() naming what (a file's name) when it is malformed.
    bool loadImage(BinaryReader reader, const std::string& what);
    // The template of a new game: the file, or the image in memory when nothing is written.
    bool loadTemplate();
    bool writeAtomically(const std::string& path, const std::string& bytes, const std::string& what);
    // Keeps the current save as the backup, unless it is itself unreadable.
    void keepBackup(const std::string& name);
    bool loadAndFly(const std::string& path);
    // The pilot name the last-pilot marker holds; false with what is wrong when it is damaged.
    bool readMarker(std::string& name, std::string& damage) const;
    void forgetMarkerOf(const std::string& name);
    void tell(const std::string& text);
    void tellInFlight(const std::string& text);

    Game* game_;
    std::vector<std::string> names_;
    std::string message_;
    std::string templateImage_;
    // The last save of a run that writes nothing.
    std::string unsavedPilot_;
    bool lastLoadFailed_ = false;
};

}  // namespace vantrell
