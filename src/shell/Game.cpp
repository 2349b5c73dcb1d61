/*
 * Builds, runs and tears down the whole game. start() opens the window, fonts and catalogues, then
 * input and sound, then walks the kWorldSteps table in order; each step creates a subsystem,
 * stores it in Game and installs its screens in the screen table. runFrame drives one frame: clock
 * and timing, input, cursor and bindings, the active screen, flight events to the registered
 * consumers, then the keys every screen shares. shutdown undoes the world steps backwards and then
 * the graphics pieces; flags make a second call a no-op, and the destructor relies on that.
 */
#include "shell/Game.h"

#include <algorithm>
#include <ostream>

#include "catalog/ShipCatalog.h"
#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "economy/CommodityTable.h"
#include "economy/Economy.h"
#include "economy/NameShipScreen.h"
#include "economy/PlanetScreen.h"
#include "economy/ShipSpecsScreen.h"
#include "economy/Shipyard.h"
#include "economy/ShipyardScreen.h"
#include "economy/StockHistoryScreen.h"
#include "economy/StockMarket.h"
#include "economy/StockScreen.h"
#include "economy/TradeScreen.h"
#include "economy/UpgradeShopScreen.h"
#include "economy/WeaponsShopScreen.h"
#include "flight/BoardingScreen.h"
#include "flight/ExplosionSets.h"
#include "flight/FlightScreen.h"
#include "flight/Leap.h"
#include "flight/MessageLog.h"
#include "flight/PilotRoster.h"
#include "flight/Radar.h"
#include "flight/SpaceScene.h"
#include "flight/StarFields.h"
#include "galaxy/Galaxy.h"
#include "galaxy/GalaxyMapScreen.h"
#include "galaxy/Governments.h"
#include "galaxy/Planet.h"
#include "galaxy/Relations.h"
#include "media/Bindings.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Kit.h"
#include "media/Picture.h"
#include "media/SoundSystem.h"
#include "media/Stopwatch.h"
#include "missions/DialogueManager.h"
#include "missions/DialogueScreen.h"
#include "missions/MissionBoard.h"
#include "missions/MissionBoardScreen.h"
#include "missions/MissionInfoScreen.h"
#include "missions/MissionManager.h"
#include "missions/PlotMissions.h"
#include "pilot/AwardsScreen.h"
#include "pilot/IntroScreen.h"
#include "pilot/LoadPilotScreen.h"
#include "pilot/MainMenuScreen.h"
#include "pilot/NewPilotScreen.h"
#include "pilot/OptionsScreen.h"
#include "pilot/Pilot.h"
#include "pilot/PilotInfoScreen.h"
#include "pilot/TitlePictures.h"
#include "pilot/TitleScreen.h"
#include "shell/AppFolder.h"
#include "shell/FrameOverlay.h"
#include "shell/PilotFiles.h"
#include "shell/RecordingFile.h"
#include "shell/Screenshots.h"
#include "shell/SessionRecorder.h"
#include "shell/UserFolder.h"
#include "shell/WindowSettings.h"
#include "ui/GuiArt.h"
#include "ui/MouseCursor.h"

namespace vantrell {

namespace {

// The fixed size the window is created at; showLoading centres its text by hand within it.
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

// Indices into the ship catalogue and the weapon catalogue for the first ship of every game.
constexpr int kInitialShipClass = 4;
constexpr int kInitialWeapon = 6;

// The flight's world: the upgrade catalogue, the scene with the player's first ship and
// the pilot record, which follows the flight's events.
void setUpSpaceScreen(Game& g) {
    // Runs after the governments step because Pilot and Relations are built on *g.governments, and
    // Relations also needs the pilot.
    g.upgrades = std::make_unique<UpgradeCatalog>();
    g.space = std::make_unique<SpaceScene>(g);
    // The scene takes ownership of the ship; the returned reference only serves to arm it.
    Ship& ship =
        g.space->replacePlayerShip(std::make_unique<Ship>(g, kInitialShipClass, 0, "Generiship", 200, 200));
    ship.addWeapon(kInitialWeapon, false);
    g.pilot = std::make_unique<Pilot>(*g.governments);
    // Consumers hear events in push order, so the pilot record sees each event before the HUD and
    // before the pilot files pushed later.
    g.eventConsumers.push_back(g.pilot.get());
    g.relations = std::make_unique<Relations>(*g.governments, *g.pilot);
    auto flightScreen = std::make_unique<FlightScreen>(g);
    g.eventConsumers.push_back(&flightScreen->hud());
    g.screens.install(kStateSpace, std::move(flightScreen));
    g.screens.install(kStateBoarding, std::make_unique<BoardingScreen>(g));
}

// Every world teardown may run even when its set-up never did (see setUpWorld), so each piece here
// tolerates an absent screen or null pointers.
void tearDownSpaceScreen(Game& g) {
    // The cast yields null when no space screen was installed, and the HUD removal is then
    // skipped.
    if (auto* flightScreen = dynamic_cast<FlightScreen*>(g.screens.screen(kStateSpace)))
        std::erase(g.eventConsumers, &flightScreen->hud());
    std::erase(g.eventConsumers, g.pilot.get());
    // Reset in reverse of creation, with the scene first, since it was created after the upgrade
    // catalogue.
    g.space.reset();
    g.relations.reset();
    g.pilot.reset();
    g.upgrades.reset();
}

// The galaxy and its map screen. A galaxy that cannot be read ends start-up.
void setUpGalaxy(Game& g) {
    auto galaxy = std::make_unique<Galaxy>();
    // load is given startError to fill. setUpWorld checks it after this step, and on failure
    // g.galaxy stays empty and no map screen is installed.
    if (!galaxy->load(g.paths.galaxyFile, g.startError)) return;
    g.galaxy = std::move(galaxy);
    g.screens.install(kStateGalaxyMap, std::make_unique<GalaxyMapScreen>(g));
}

// The ten goods and the screen they are traded on.
void setUpCommodities(Game& g) {
    g.commodities = std::make_unique<CommodityTable>();
    g.screens.install(kStateTrade, std::make_unique<TradeScreen>(g));
}

// The market, its screen and the history graph drawn over that screen.
void setUpStockMarket(Game& g) {
    // The market draws from the game's seeded random stream, so the same seed gives the same
    // prices.
    g.stockMarket = std::make_unique<StockMarket>(g.random);
    // Kept as a local so the history screen can take a reference to it before ownership moves into
    // the table; moving the unique_ptr does not move the screen.
    auto stocks = std::make_unique<StockScreen>(g);
    g.screens.install(kStateStockHistory, std::make_unique<StockHistoryScreen>(g, *stocks));
    g.screens.install(kStateStocks, std::move(stocks));
}

// The outfitting shops sell from the weapon and upgrade catalogues.
void setUpShops(Game& g) {
    // Its teardown does nothing, since the screen table owns these screens.
    g.screens.install(kStateWeapons, std::make_unique<WeaponsShopScreen>(g));
    g.screens.install(kStateUpgrades, std::make_unique<UpgradeShopScreen>(g));
}

// Every new game starts free, with the certificate that says so.
void giveFreedom(Pilot& pilot) {
    // The award is added to the pilot built in the space-screen step, before that pilot becomes
    // the template.
    pilot.awards.push_back(std::make_unique<Award>(Award{
        "Certificate of Freedom",
        "This was given to you by the Freedom Alliance.  It certifies that you are free from the Roboto "
        "government and that you may roam the galaxy as you wish.",
        "scroll.jpg"}));
    pilot.rankText = "Free";
}

// The freshly built world becomes the new game template, then the last pilot comes back.
void setUpPilotFiles(Game& g) {
    // The template is written from the world as built, so the certificate must be given first. The
    // last pilot may be loaded only afterwards, or the template would carry that pilot's state.
    giveFreedom(*g.pilot);
    g.pilotFiles = std::make_unique<PilotFiles>(g);
    // Registered after the pilot and the HUD, so pilot files hear each event last.
    g.eventConsumers.push_back(g.pilotFiles.get());
    g.pilotFiles->removeStaleTemporaries();
    g.pilotFiles->writeTemplate();
    g.pilotFiles->loadLastPilot();
    g.screens.install(kStateMainMenu, std::make_unique<MainMenuScreen>(g));
    g.screens.install(kStateNewPilot, std::make_unique<NewPilotScreen>(g));
    g.screens.install(kStateLoadPilot, std::make_unique<LoadPilotScreen>(g));
}

// The planet hub and the shipyard's screens, which share what is being bought or inspected.
void setUpPlanetHub(Game& g) {
    // One shipyard is shared by reference by the three screens below, which is how a ship chosen
    // on one screen is named or inspected on another.
    g.shipyard = std::make_unique<Shipyard>();
    g.screens.install(kStatePlanet, std::make_unique<PlanetScreen>(g));
    g.screens.install(kStateShipyard, std::make_unique<ShipyardScreen>(g, *g.shipyard));
    g.screens.install(kStateNameShip, std::make_unique<NameShipScreen>(g, *g.shipyard));
    g.screens.install(kStateShipSpecs, std::make_unique<ShipSpecsScreen>(g, *g.shipyard));
}

// The pictures of the hub, the shops' goods, the galaxy map, the maker's logo and the intro,
// decoded once at start-up so that no screen's first frame waits for its files.
void decodePlanetSidePictures(Game& g) {
    // Depends on the commodity table step and on the ship and weapon catalogues from
    // loadCatalogues, so this step must stay after those.
    std::vector<std::string> paths;
    for (const char* file : {"planetships.jpg", "planettrade.jpg", "planetmissions.jpg", "genericiso.bmp",
                             "galaxy.jpg", "makerlogo400_228.jpg", "intro4.jpg"})
        paths.push_back(g.paths.art(file));
    for (int k = 0; k < CommodityTable::kCount; ++k)
        paths.push_back(g.paths.art(g.commodities->imageFile(k)));
    for (int w = 0; w < g.weapons->count(); ++w)
        paths.push_back(g.paths.art(g.weapons->weapon(w).shopPictureFile));
    for (int c = 0; c < g.shipClasses->count(); ++c)
        paths.push_back(g.paths.art(g.shipClasses->shipClass(c).shopPictureFile));
    // Every path goes to one decodeAhead call.
    g.kit.decodeAhead(paths);
}

// The dialogue queue and the screen it takes over while a dialogue shows.
void setUpDialogues(Game& g) {
    g.dialogues = std::make_unique<DialogueManager>(g);
    g.screens.install(kStateDialogue, std::make_unique<DialogueScreen>(g));
}

// The mission manager with the plot, whose opening mission runs from the start.
void setUpMissions(Game& g) {
    // The raw reference is taken before ownership moves into g.missions.
    auto manager = std::make_unique<MissionManager>(g);
    MissionManager& missions = *manager;
    // missionRecord points at the same object as g.missions, seen through its record side; it is
    // not an owner.
    g.missionRecord = &missions;
    g.missions = std::move(manager);
    plot_missions::build(missions, g);
    // The plot is built before its opening mission is activated.
    missions.activate(MissionManager::kOpeningPlotMission);
}

// The screens around the game proper: the title sequence, the intro, the options, the pilot
// info and the awards screens.
void installPilotScreens(Game& g) {
    g.screens.install(kStateTitle, std::make_unique<TitleScreen>(g));
    g.screens.install(kStateIntro, std::make_unique<IntroScreen>(g));
    g.screens.install(kStateOptions, std::make_unique<OptionsScreen>(g));
    // The same local-then-move pattern as the stock screens: the awards screen keeps a reference
    // to the pilot info screen.
    auto pilotInfo = std::make_unique<PilotInfoScreen>(g);
    g.screens.install(kStateAwards, std::make_unique<AwardsScreen>(g, *pilotInfo));
    g.screens.install(kStatePilotInfo, std::move(pilotInfo));
}

// The civilian offers of the port the player is on, the board they are taken from and the
// list of the running missions.
void setUpMissionBoard(Game& g) {
    // The board is owned here and shared by reference with its screen.
    g.missionBoard = std::make_unique<MissionBoard>();
    g.screens.install(kStateMissionBoard, std::make_unique<MissionBoardScreen>(g, *g.missionBoard));
    g.screens.install(kStateMissionInfo, std::make_unique<MissionInfoScreen>(g));
}

// World set-up in the order later steps rely on; each subsystem adds its step where it
// belongs. Shutdown walks this list backwards.
const WorldStep kWorldSteps[] = {
    {"frame timing", [](Game& g) { g.timing.reset(); }, [](Game&) {}},
    {"interface art", [](Game& g) { g.guiArt = std::make_unique<GuiArt>(g.kit, g.paths); },
     [](Game& g) { g.guiArt.reset(); }},
    {"dialogue manager", setUpDialogues, [](Game& g) { g.dialogues.reset(); }},
    {"pilot templates",
     [](Game& g) { g.roster = std::make_unique<PilotRoster>(g.weapons->count(), kGovernmentCount); },
     [](Game& g) { g.roster.reset(); }},
    {"governments", [](Game& g) { g.governments = std::make_unique<Governments>(); },
     [](Game& g) { g.governments.reset(); }},
    {"space screen", setUpSpaceScreen, tearDownSpaceScreen},
    {"commodity table", setUpCommodities, [](Game& g) { g.commodities.reset(); }},
    {"galaxy", setUpGalaxy, [](Game& g) { g.galaxy.reset(); }},
    {"stock market", setUpStockMarket, [](Game& g) { g.stockMarket.reset(); }},
    {"shops", setUpShops, [](Game&) {}},
    {"planet hub", setUpPlanetHub, [](Game& g) { g.shipyard.reset(); }},
    {"key bindings",
     [](Game& g) {
         // Bindings run on the game clock, so the frame timing step must come earlier.
         g.bindings = std::make_unique<Bindings>(g.timing.gameClock);
         g.bindings->create(*g.input, g.paths.userDefaultControls, g.paths.userControls, g.paths.saving());
         // Problems found in the control files are only traced; they never stop start-up.
         for (const std::string& warning : g.bindings->warnings()) g.trace.warning(warning);
     },
     [](Game& g) { g.bindings.reset(); }},
    {"mouse cursor",
     [](Game& g) {
         // Timed on the game clock, like the bindings.
         g.cursor = std::make_unique<MouseCursor>(g.kit, g.paths.art("arrow.bmp"), g.timing.gameClock);
         // A missing cursor picture is fatal: the non-empty startError stops setUpWorld after this
         // step.
         if (!g.cursor->loaded())
             g.startError = "the cursor picture " + g.paths.art("arrow.bmp") + " cannot be loaded";
     },
     [](Game& g) { g.cursor.reset(); }},
    {"missions", setUpMissions,
     [](Game& g) {
         // Cleared before the reset so missionRecord never points at a destroyed manager.
         g.missionRecord = nullptr;
         g.missions.reset();
     }},
    {"pilot screens", installPilotScreens, [](Game&) {}},
    {"mission board", setUpMissionBoard, [](Game& g) { g.missionBoard.reset(); }},
    {"planet-side pictures", decodePlanetSidePictures, [](Game&) {}},
    // Made here rather than on the title's or a pilot screen's first frame: a full-screen
    // texture costs a frame's budget.
    {"title pictures", [](Game& g) { g.titlePictures = std::make_unique<TitlePictures>(g.kit, g.paths); },
     [](Game& g) { g.titlePictures.reset(); }},
    {"pilot files", setUpPilotFiles,
     [](Game& g) {
         // Unregistered before destruction so deliverEvents never calls a freed consumer.
         std::erase(g.eventConsumers, g.pilotFiles.get());
         g.pilotFiles.reset();
     }},
};

// A member pointer picks which Fonts member each row loads, letting one loop fill all five fonts.
struct FontSpec {
    Font Fonts::*font;
    const char* picture;
    const char* glyphs;
    int lineHeight;
    int spacing;
};

// The two small fonts share one glyph table and differ only in their picture.
constexpr FontSpec kFontSpecs[] = {
    {&Fonts::textFont, "arial16.png", "arial16.glyphs", 18, 1},
    {&Fonts::mediumFont, "arial12.png", "arial12.glyphs", 15, 2},
    {&Fonts::smallFont, "arial10white.png", "arial10.glyphs", 13, 2},
    {&Fonts::smallBlueFont, "arial10blue.png", "arial10.glyphs", 13, 2},
    {&Fonts::buttonFont, "buttonarial16.png", "buttonarial16.glyphs", 18, 0},
};

}  // namespace

// The random stream is seeded from the options, so a replay given the same seed draws the same
// numbers.
Game::Game(Kit& kitRef, const GameOptions& startOptions)
    : kit(kitRef),
      options(startOptions),
      random(startOptions.seed),
      overlay(std::make_unique<FrameOverlay>()) {}

// The load-problem handler captures this, so it is removed before the kit outlives the game.
Game::~Game() {
    shutdown();
    kit.setLoadProblemHandler(nullptr);
}

// Nothing runs after a graphics failure. Input and sound cannot fail here, and the world's result
// is the result of start-up.
bool Game::start() {
    if (!startGraphics()) return false;
    startInput();
    startSound();
    return setUpWorld();
}

bool Game::startGraphics() {
    // Checked before any file or window work, and reported in a message box, since no font exists
    // yet.
    if (!kit.acceleratedAvailable()) {
        kit.messageBox(
            "Graphics Problem",
            "It appears that your computer doesn't have OpenGL acceleration.  To solve this problem, "
            "you should update your video driver.");
        return false;
    }
    // The window opens as the player left it, unless the command line asks for a window.
    buildFileLocations();
    // Settings are loaded before the window opens because they decide its mode.
    windowSettings = std::make_unique<WindowSettings>(paths.windowSettings, trace, paths.saving());
    windowSettings->load();
    // The command line can force a window but never full screen.
    const bool windowed = options.windowed || !windowSettings->fullscreen();
    if (!kit.createWindow(kWindowWidth, kWindowHeight, 32, windowed, "Vantrell")) return false;
    // The mode the kit actually gave is recorded, which may differ from the one asked for.
    windowSettings->adopt(kit.fullscreen());
    // Set only after the window exists, so shutdown releases the graphics pieces only when there
    // are some.
    graphicsStarted_ = true;
    // The game draws its own cursor. The system cursor's hide call is repeated until it returns a
    // negative value.
    while (kit.showSystemCursor(false) >= 0) {
    }
    // Load problems are traced as warnings rather than stopping start-up.
    kit.setLoadProblemHandler(
        [this](const std::string& path, const std::string& problem) { trace.warning(path + " " + problem); });
    kit.resetView();
    canvas = std::make_unique<Picture>(kit);
    // "LOADING" is drawn with the game's own text font, so the fonts load before it shows.
    // Without its fonts the game can show nothing at all.
    if (!loadFonts()) {
        kit.messageBox("Vantrell", startError);
        return false;
    }
    // LOADING is presented before the catalogues load, so it stays on screen while they are read.
    showLoading();
    loadCatalogues();
    return true;
}

// The message log needs the small font, so fonts load first.
void Game::loadCatalogues() {
    shipClasses = std::make_unique<ShipCatalog>(kit, paths);
    weapons = std::make_unique<WeaponCatalog>(kit, paths);
    explosionSets = std::make_unique<ExplosionSets>(kit, paths);
    starFields = std::make_unique<StarFields>(random);
    radar = std::make_unique<Radar>(kit, paths);
    messages = std::make_unique<MessageLog>(fonts->smallFont, trace);
}

// Exact reverse of loadCatalogues.
void Game::releaseCatalogues() {
    messages.reset();
    radar.reset();
    starFields.reset();
    explosionSets.reset();
    weapons.reset();
    shipClasses.reset();
}

int64_t Game::calendarTime() const {
    // Truncating milliseconds to whole seconds: with startTime 1000 and 2500 ms on the clock, the
    // result is 1002.
    return options.startTime + static_cast<int64_t>(clock.nowMs() / 1000.0);
}

std::string Game::playerName() const {
    // The fallback applies only before the space-screen step creates the pilot, or after teardown.
    return pilot ? pilot->name : "Rook";
}

PlayerShipFacts Game::playerShipFacts() const {
    const Ship* ship = space ? space->playerShip() : nullptr;
    // Empty facts, with no class, when there is no scene or the scene has no player ship.
    if (!ship) return {};
    return {&ship->shipClass(), ship->name, ship->gunCounts, ship->missileCounts, ship->installedUpgrades};
}

void Game::buildFileLocations() {
    const std::string platformFolder = kit.userDataFolder();
    // The command line's folder wins. Otherwise a vantrell folder under the platform's one is
    // used, and when both are empty the user folder stays empty.
    std::string userFolder = options.userFolder;
    if (userFolder.empty() && !platformFolder.empty()) userFolder = platformFolder + "/vantrell/";
    const std::string appFolder =
        options.appFolder.empty() ? AppFolder::find(kit.executableFolder()) : options.appFolder;
    paths = FileLocations::build(appFolder, userFolder);
    std::string problem;
    // A folder that cannot be written may still hold pilots to play; it is only never written.
    if (!UserFolder::prepare(kit, paths, problem)) {
        trace.warning(problem + "; the game runs without saving");
        paths.savingProblem = problem;
    }
}

bool Game::loadFonts() {
    fonts = std::make_unique<Fonts>();
    // The first font that fails stops the loop, and startError names its picture and glyph table.
    for (const FontSpec& entry : kFontSpecs) {
        if (!((*fonts).*entry.font)
                 .load(kit, paths.art(entry.picture), paths.art(entry.glyphs), entry.lineHeight,
                       entry.spacing)) {
            startError = "the font " + paths.art(entry.picture) + " with its glyph table " + entry.glyphs +
                         " cannot be loaded";
            return false;
        }
    }
    return true;
}

void Game::showLoading() {
    // Drawn and presented at once, since the frame loop has not started yet.
    canvas->clearScreen(colourBlack);
    fonts->textFont.drawText(350, 300, "LOADING");
    kit.present();
}

void Game::startInput() {
    input = std::make_unique<InputManager>(kit);
}

void Game::startSound() {
    sound = std::make_unique<SoundSystem>(kit, paths.soundFolder, random);
}

bool Game::setUpWorld() {
    // Set before the loop, so a step that fails partway still lets shutdown run every teardown,
    // including those of steps never reached.
    worldBuilt_ = true;
    for (const WorldStep& step : kWorldSteps) {
        step.setUp(*this);
        // A step signals failure only by leaving a non-empty startError. Later steps are not run.
        if (!startError.empty()) {
            kit.messageBox("Vantrell", startError);
            return false;
        }
    }
    setGameState(kStateTitle);
    return true;
}

void Game::runFrame() {
    // The trace tags its lines with the frame they came from.
    ++frameNumber;
    trace.setFrame(frameNumber);
    // The simulation runs on the game's clock; the overlay measures real time.
    const double realMs = kit.millis();
    // Real time feeds only the overlay; everything simulated uses nowMs.
    const double nowMs = clock.tick(realMs);
    // While paused, timing still advances but is told it is paused.
    timing.advance(nowMs, pause.on());
    overlay->frameStarted(realMs);
    if (sound && !pause.on()) sound->ambienceStep(gameState_, timing.frameSeconds);
    if (observer_) observer_->beforeInput(*this);
    // The recorder hears the frame's clock step before input is polled.
    if (recorder_) recorder_->framePolled(frameNumber, clock.lastStep());
    input->poll(nowMs);
    // Losing window focus pauses only flight; other screens have nothing to pause.
    if (kit.windowFocusLost() && gameState_ == kStateSpace) pause.set(true);
    if (windowSettings) windowSettings->follow(kit.fullscreen());
    // The cursor sees last frame's button state, because mouse.leftDown is refreshed only below.
    cursor->update(*input, mouse.leftDown, timing.gameClock);
    bindings->refreshAll(*input);
    mouse.x = cursor->x();
    mouse.y = cursor->y();
    // Any key state at or above kKeyPressed counts as held.
    mouse.leftDown = input->keyState(kKeyMouseLeft) >= kKeyPressed;
    // Times the screen and the dialogue check after it, for the overlay.
    const Stopwatch screenWatch;
    screens.runFrame(*this);
    if (dialogues) dialogues->still().takeIfWanted();
    overlay->screenTimed(screenWatch.elapsedMs());
    // Runs after the screen, so events flight raised this frame reach their consumers in the same
    // frame.
    deliverEvents();
    traceStateChange();
    // Drawn after the screen so the notice and the overlay lie on top; the cursor comes after,
    // which keeps it out of F12 shots.
    everyScreenKeys();
    cursor->draw(timing.gameClock);
    if (observer_) observer_->beforePresent(*this);
    kit.present();
}

void Game::tell(const std::string& text) {
    // An empty line changes nothing, not even lastTold_.
    if (text.empty()) return;
    lastTold_ = text;
    // In flight without a message log, the notice is used instead.
    if (gameState_ == kStateSpace && messages) {
        messages->addMessage(text);
    } else {
        notice.show(text);
    }
}

void Game::togglePause() {
    if (gameState_ == kStateSpace) pause.toggle();
}

void Game::reportDrawing(double ms) {
    overlay->reportDrawing(ms);
}

// The notice line over every screen but flight (which has its log), F3 shows or hides the
// frame-time overlay and F12 saves the frame as drawn (the pointer left out), on every screen.
void Game::everyScreenKeys() {
    // Flight shows its lines in the message log, so the notice is neither aged nor drawn there.
    if (gameState_ != kStateSpace) {
        notice.update(timing.frameSeconds);
        notice.draw(*canvas, fonts->smallFont);
    }
    // Compared with == rather than >=, so a held key acts once, not every frame.
    if (input->keyState(kKeyF3) == kKeyPressed) overlay->toggle();
    if (overlay->shown()) overlay->draw(*this);
    if (input->keyState(kKeyF12) == kKeyPressed) screenshots::saveFrame(*this);
    if (input->keyState(kKeyF11) == kKeyPressed) tell(saveRecordingSoFar());
}

std::string Game::saveRecordingSoFar() {
    // A live recorder takes priority. A replay writes nothing here and only names the file its
    // session saved at this frame.
    if (recorder_) return recorder_->saveSoFar();
    if (!options.replayedSession.empty())
        return std::string("Recording so far saved: ") + RecordingFile::kFolder +
               RecordingFile::savedSoFarName(options.replayedSession, frameNumber);
    return "Recording not saved: this session is not recorded.";
}

void Game::setGameState(int state) {
    gameState_ = state;
    traceStateChange();
}

void Game::traceStateChange() {
    // tracedState_ starts at -1, so the first call traces "GameState -1 -> " followed by the title
    // state.
    if (gameState_ == tracedState_) return;
    trace.line("GameState " + std::to_string(tracedState_) + " -> " + std::to_string(gameState_));
    tracedState_ = gameState_;
}

void Game::deliverEvents() {
    if (!space) return;
    // takeEvents drains the scene's queue. Each event goes to every consumer in registration order
    // before the next event is sent.
    for (const GameEvent& event : space->takeEvents()) {
        for (GameEventConsumer* consumer : eventConsumers) consumer->consume(event);
    }
}

void Game::shutdown() {
    if (worldBuilt_) {
        // The active screen is torn down first, while the world it uses still exists.
        screens.tearDownActive();
        // Backwards through the table, so each piece goes before anything it was built on.
        for (auto step = std::rbegin(kWorldSteps); step != std::rend(kWorldSteps); ++step)
            step->tearDown(*this);
        // Cleared so a second call, from the destructor after an explicit shutdown, skips the
        // world.
        worldBuilt_ = false;
    }
    sound.reset();
    input.reset();
    if (graphicsStarted_) {
        // Catalogues go before fonts, because the message log was built on a font.
        releaseCatalogues();
        fonts.reset();
        canvas.reset();
        graphicsStarted_ = false;
    }
}

bool Game::closing() const {
    return kit.isClosing();
}

void Game::dump(std::ostream& out) const {
    // One key=value per line, so tools can parse it line by line.
    out << "state=" << gameState_ << '\n';
    out << "frameSeconds=" << timing.frameSeconds << '\n';
    out << "gameFrameSeconds=" << timing.gameFrameSeconds << '\n';
    out << "gameSpeed=" << timing.gameSpeed << '\n';
    out << "gameClock=" << timing.gameClock << '\n';
    out << "settings.gameSpeed=" << timing.gameSpeed << '\n';
    if (sound) {
        out << "settings.ambient=" << sound->settings.ambienceVolume << '\n';
        out << "settings.effects=" << sound->settings.effectsVolume << '\n';
    }
    out << "window.mode=" << (kit.fullscreen() ? "fullscreen" : "windowed") << '\n';
    int windowWidth = 0;
    int windowHeight = 0;
    kit.windowSize(windowWidth, windowHeight);
    out << "window.size=" << windowWidth << ',' << windowHeight << '\n';
    const KitRect box = kit.frameBox();
    out << "window.box=" << box.x << ',' << box.y << ',' << box.w << ',' << box.h << '\n';
    if (input) {
        out << "pad.name=" << input->joystickName() << '\n';
        out << "pad.on=" << (input->joystickOn ? 1 : 0) << '\n';
    }
    out << "mouse.x=" << mouse.x << '\n';
    out << "mouse.y=" << mouse.y << '\n';
    if (bindings) {
        for (int i = 0; i < Bindings::kCount; ++i)
            out << "binding." << (i + 1) << '=' << (*bindings)[i].keyCode() << '\n';
    }
    if (space) space->dump(out);
    // Leap and autopilot lines appear only when both the scene and the missions exist.
    if (space && missions) {
        out << "leap.leaping=" << (space->leap.leaping ? 1 : 0) << '\n';
        out << "leap.ready=" << (leap::leapReady(*this) ? 1 : 0) << '\n';
        out << "autopilot=" << (space->autopilot.engaged ? 1 : 0) << '\n';
        const Planet* port = galaxy ? galaxy->currentPlanet(space->autopilot.port) : nullptr;
        // An empty value when there is no galaxy or no planet matches the autopilot's port.
        out << "autopilot.port=" << (port ? port->name : "") << '\n';
        out << "death.cause=" << space->playerDeathCause << '\n';
    }
    if (messages) messages->dump(out);
    out << "notice=" << lastTold_ << '\n';
    out << "paused=" << (pause.on() ? 1 : 0) << '\n';
    overlay->dump(*this, out);
    if (galaxy) galaxy->dump(out);
    if (pilot) pilot->dump(out);
    if (pilotFiles) pilotFiles->dump(out);
    if (missionRecord) missionRecord->dump(out);
    if (dialogues) dialogues->dump(out);
    // Written unconditionally, after every other section.
    economy::dump(*this, out);
}

}  // namespace vantrell
