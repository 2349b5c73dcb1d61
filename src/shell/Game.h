#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyContext.h"
#include "flight/FlightContext.h"
#include "media/FileLocations.h"
#include "media/FrameClock.h"
#include "media/FrameTiming.h"
#include "media/GameRandom.h"
#include "media/Pause.h"
#include "media/Trace.h"
#include "missions/MissionsContext.h"
#include "pilot/PilotContext.h"
#include "pilot/PlayerShipFacts.h"
#include "shell/GameMoves.h"
#include "shell/ScreenTable.h"
#include "ui/GameState.h"
#include "ui/Notice.h"
#include "ui/UiContext.h"

namespace vantrell {

class Kit;
class Picture;
struct Fonts;
class InputManager;
class Bindings;
class MouseCursor;
class SoundSystem;
class ShipCatalog;
class WeaponCatalog;
class ExplosionSets;
class StarFields;
class PilotRoster;
class Governments;
class UpgradeCatalog;
class Pilot;
class SpaceScene;
class Galaxy;
class Relations;
class MissionRules;
class MissionRecord;
class DialogueManager;
class GameEventConsumer;
class Radar;
class MessageLog;
class GuiArt;
class CommodityTable;
class StockMarket;
class PilotFiles;
class Shipyard;
class FrameOverlay;
class WindowSettings;
class MissionBoard;
class SessionRecorder;
class Game;

// How this run was started: the command line's say in start-up.
struct GameOptions {
    std::string userFolder;  // empty: the platform's per-user data folder
    std::string appFolder;   // ends with '/'; empty: the executable's folder (tools run from elsewhere)
    bool windowed = false;
    uint32_t seed = 1;
    // The calendar time the run started at, in seconds since 1970: the one wall-clock reading
    // the game makes; later ones are this plus the game's own clock (see FrameClock), so a
    // replay names things as its session did.
    int64_t startTime = 0;
    // The session a replay plays again (its recording's name); empty in a session of its own.
    std::string replayedSession;
};

// Sees each frame at its two seams: before input is polled and before the frame is
// presented (after the screen and the cursor are drawn).
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    virtual void beforeInput(Game& game) = 0;
    virtual void beforePresent(Game& game) = 0;
};

// One step of world set-up with its matching shutdown step; shutdown runs them backwards.
struct WorldStep {
    const char* name;
    void (*setUp)(Game&);
    void (*tearDown)(Game&);
};

// Owns every run-wide object, creates them in start-up order and destroys them in reverse.
// Nothing is static: a test builds a Game on a headless kit with its own user folder.
// Each piece is handed the context of what it may touch, never the Game; a Game converts to
// any of those contexts, so the shell's set-up and a test pass the whole game where a piece
// takes its context.
class Game : public ScreenHost {
public:
    Game(Kit& kit, const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The whole start-up: graphics, input, sound and the world. False when the window
    // cannot be had or a data file cannot be read (startError says which).
    bool start();
    // Start-up in the order the frame loop relies on; false when the window cannot be had.
    bool startGraphics();
    void startInput();
    void startSound();
    // False when a step failed; startError then says why and shutdown undoes the rest.
    bool setUpWorld();
    void runFrame();
    // The scripted harness watches frames through this; nullptr for none.
    void setObserver(FrameObserver* observer) { observer_ = observer; }
    // A real session's recorder hears every frame's poll; nullptr for none.
    void setRecorder(SessionRecorder* recorder) { recorder_ = recorder; }
    SessionRecorder* recorder() const { return recorder_; }
    void shutdown();
    bool closing() const;

    // Writes the state as key=value lines for scripts and tools.
    void dump(std::ostream& out) const;
    int gameState() const override { return gameState_; }
    // The one way to change screens: the change is traced, and the dispatcher tears the
    // old screen down at the end of the frame.
    void setGameState(int state) override;
    bool hasScreen(int state) const override { return screens.has(state); }
    // Hands the events flight reported since the last call to every consumer, in order.
    void deliverEvents();
    // The calendar time now, on the game's clock: the start time plus the frames' steps.
    int64_t calendarTime() const;
    // The name "<player>" stands for in texts: the pilot's, once a pilot record exists.
    std::string playerName() const override;
    // Pauses flight or lets it go on (the Pause key, P, a pad's Start); on any other
    // screen there is nothing to pause and nothing happens.
    void togglePause() override;
    // The space screen's drawing share of the frame, for the frame-time overlay.
    void reportDrawing(double ms) override;
    // The player's ship as the pilot's screens show it; no class when there is no ship.
    PlayerShipFacts playerShipFacts() const;
    // Tells the player in one line why something was refused or what just happened: in
    // flight through the message log, elsewhere as the notice along the bottom of the screen.
    void tell(const std::string& text) override;
    // The last line told, for the harness.
    const std::string& lastTold() const { return lastTold_; }

    Kit& kit;
    GameOptions options;
    GameRandom random;
    FrameClock clock;
    FrameTiming timing;
    std::string versionText = std::string("Version: ") + VANTRELL_VERSION;
    FileLocations paths;
    MouseState mouse;
    Pause pause{kit};
    std::unique_ptr<FrameOverlay> overlay;
    Trace trace;
    Notice notice;
    long frameNumber = 0;
    // Why world set-up stopped, naming the file and the problem; empty while all is well.
    std::string startError;

    std::unique_ptr<WindowSettings> windowSettings;
    std::unique_ptr<Picture> canvas;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<InputManager> input;
    std::unique_ptr<Bindings> bindings;
    std::unique_ptr<MouseCursor> cursor;
    std::unique_ptr<SoundSystem> sound;
    std::unique_ptr<GuiArt> guiArt;
    std::unique_ptr<DialogueManager> dialogues;
    std::unique_ptr<ShipCatalog> shipClasses;
    std::unique_ptr<WeaponCatalog> weapons;
    std::unique_ptr<ExplosionSets> explosionSets;
    std::unique_ptr<StarFields> starFields;
    std::unique_ptr<Radar> radar;
    std::unique_ptr<MessageLog> messages;
    std::unique_ptr<PilotRoster> roster;
    std::unique_ptr<Governments> governments;
    std::unique_ptr<UpgradeCatalog> upgrades;
    std::unique_ptr<Pilot> pilot;
    std::unique_ptr<TitlePictures> titlePictures;
    std::unique_ptr<Relations> relations;
    std::unique_ptr<SpaceScene> space;
    std::unique_ptr<CommodityTable> commodities;
    std::unique_ptr<Galaxy> galaxy;
    std::unique_ptr<StockMarket> stockMarket;
    std::unique_ptr<Shipyard> shipyard;
    std::unique_ptr<MissionRules> missions;
    // The same manager's record side: the plot's and the civilian missions' lists.
    MissionRecord* missionRecord = nullptr;
    std::unique_ptr<MissionBoard> missionBoard;
    std::unique_ptr<PilotFiles> pilotFiles;
    ScreenTable screens;
    // Entering a system, arriving from a leap, taking off: the moves that span subsystems.
    GameMoves moves{*this};
    // Who hears flight's events; each world step adds its consumer and takes it away again.
    std::vector<GameEventConsumer*> eventConsumers;

    operator UiContext&() { return uiContext_; }
    operator const UiContext&() const { return uiContext_; }
    operator FlightContext&() { return flightContext_; }
    operator const FlightContext&() const { return flightContext_; }
    operator EconomyContext&() { return economyContext_; }
    operator const EconomyContext&() const { return economyContext_; }
    operator MissionsContext&() { return missionsContext_; }
    operator const MissionsContext&() const { return missionsContext_; }
    operator PilotContext&() { return pilotContext_; }
    operator const PilotContext&() const { return pilotContext_; }

private:
    void traceStateChange();
    void everyScreenKeys();
    // F11: the recording so far saved beside the session's, or in a replay what the session
    // said when its player pressed it.
    std::string saveRecordingSoFar();
    void buildFileLocations();
    void showLoading();
    bool loadFonts();
    void loadCatalogues();
    void releaseCatalogues();

    bool worldBuilt_ = false;
    bool graphicsStarted_ = false;

    std::string lastTold_;
    int gameState_ = kStateTitle;
    int tracedState_ = -1;
    FrameObserver* observer_ = nullptr;
    SessionRecorder* recorder_ = nullptr;

    // The views handed out; each refers to the members above.
    UiContext uiContext_{kit,   random, timing,   paths,  mouse, trace,  versionText, canvas,
                         fonts, input,  bindings, cursor, sound, guiArt, *this};
    FlightContext flightContext_{uiContext_,  shipClasses, weapons,  upgrades, explosionSets, starFields,
                                 radar,       messages,    roster,   space,    pause,         galaxy,
                                 governments, relations,   missions, pilot,    commodities,   moves};
    MissionsContext missionsContext_{flightContext_, dialogues, missionBoard, missionRecord};
    EconomyContext economyContext_{missionsContext_, stockMarket, shipyard};
    PilotContext pilotContext_{uiContext_,
                               pilot,
                               pilotFiles,
                               galaxy,
                               governments,
                               relations,
                               missions,
                               commodities,
                               stockMarket,
                               upgrades,
                               weapons,
                               titlePictures,
                               [this] { return playerShipFacts(); }};
};

}  // namespace vantrell
