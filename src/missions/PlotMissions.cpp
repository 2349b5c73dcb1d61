/*
 * Builds the seventeen plot missions and hands them to the mission manager in five story chapters
 * that build calls in order. Each chapter creates missions through PlotBook, which sets the title,
 * description and locations and returns a reference for filling in conditions, results, cargo,
 * ship groups and dialogue. Missions link to one another only through results: a success result
 * activates the next mission by its number, so the chain runs from the welcome message to the
 * rogue captain. Ship ids named in conditions and results must match the shipId values set by the
 * plot_ship_groups function that places those ships.
 */
#include "missions/PlotMissions.h"

#include "missions/MissionManager.h"
#include "missions/MissionsContext.h"
#include "missions/PlotCast.h"
#include "missions/PlotDialogues.h"
#include "missions/PlotShipGroups.h"
#include "shell/DataManifest.h"

namespace vantrell::plot_missions {

namespace {

// The star systems the story visits.
constexpr int kIreimir = 5;
constexpr int kCassidarius = 23;
constexpr int kAlexander = 29;
constexpr int kRosaka = 34;
constexpr int kEludis = 36;
constexpr int kAlavin = 52;
constexpr int kJasencor = 85;

// All three planet constants are 0; they are passed as the planet argument of Location::atPlanet
// and CondCloseToPlanet alongside their system number.
constexpr int kAlexanderPrime = 0;
constexpr int kEludisPrime = 0;
constexpr int kCassidariusPrime = 0;

// Mission numbers other missions refer to.
constexpr int kWelcome = 90;
constexpr int kMeetContact = 95;
constexpr int kDeliverPlans = 100;
constexpr int kBackFromEludis = 105;
constexpr int kFreeRobot = 110;
constexpr int kPirateAmbush = 111;
constexpr int kBackFromJasencor = 115;
constexpr int kDropFlyers = 120;
constexpr int kPatrolAttack = 121;
constexpr int kBackFromCassidarius = 125;
constexpr int kRescueRoboto = 130;
constexpr int kDestroyableRoboto = 131;
constexpr int kBackFromRosaka = 132;
// These numbers also act as ship owners for adoption: ShipGroup::adopt finds ships whose owner
// equals the number passed, so escortsArrive(kRogueCaptain), escortsLeave(kEscortsArrive) and
// destroyableRoboto(kRescueRoboto) rely on them staying in step.
constexpr int kRogueCaptain = 200;
constexpr int kEscortsArrive = 201;
constexpr int kEscortsLeave = 202;
constexpr int kPlotEnd = 300;

// The title shared by the four return-to-contact missions that addReturnToContact builds.
constexpr const char* kBackToAlexander = "Go to the Alexander system";

// Adds plot missions to the manager; each comes back to be filled in before the next.
struct PlotBook {
    // References only; the cast they point at is a local of build, so a PlotBook is used only
    // while build runs.
    MissionManager& manager;
    MissionsContext& game;
    const PlotCast& cast;

    // Builds the mission with the game's random source and copies both locations into new heap
    // objects; conditions and results are left empty for the caller.
    Mission& add(int id, std::string title, std::string description, Location from, Location to) const {
        auto mission = std::make_unique<Mission>(id, game.random);
        mission->title = std::move(title);
        mission->description = std::move(description);
        mission->startLocation = std::make_unique<Location>(from);
        mission->destination = std::make_unique<Location>(to);
        // The reference is taken before the move because mission is empty afterwards; it stays
        // valid while the manager keeps the mission, since moving a unique_ptr does not move the
        // Mission it owns.
        Mission& added = *mission;
        manager.addPlotMission(std::move(mission));
        return added;
    }

    // A silent helper the player never sees listed or marked.
    Mission& addHidden(int id, std::string title, std::string description, int system) const {
        // Start and destination are the same system; the two visibility flags are the only
        // difference from a plain add.
        Mission& mission = add(id, std::move(title), std::move(description), Location::inSystem(system),
                               Location::inSystem(system));
        mission.showOnMap = false;
        mission.listed = false;
        return mission;
    }

    // The contact waits on Alexander Prime with the next job; the caller adds what landing
    // there brings.
    Mission& addReturnToContact(int id, int from) const {
        // from is only the start location; the destination is always kAlexanderPrime in
        // kAlexander, and arriving there is the only condition added, so the caller chains the
        // next job with a success result.
        Mission& mission = add(id, kBackToAlexander,
                               cast.contact +
                                   " has another mission for you. Meet him on Alexander Prime in the "
                                   "Alexander system.",
                               Location::inSystem(from), Location::atPlanet(kAlexander, kAlexanderPrime));
        mission.addSuccessCondition(std::make_unique<CondAtDestination>());
        return mission;
    }
};

// Short factories for the three result kinds the chapters use most; each returns a new Result for
// addSuccessResult to take.
std::unique_ptr<Result> credits(double amount) {
    return std::make_unique<ResultGiveCredits>(amount);
}
std::unique_ptr<Result> rank(const char* text) {
    return std::make_unique<ResultGiveRank>(text);
}
std::unique_ptr<Result> activate(int id) {
    return std::make_unique<ResultMissionActive>(id);
}

void addOpening(const PlotBook& book) {
    const PlotCast& cast = book.cast;
    // The welcome is itself a mission so that its text shows through completionDialogues and its
    // success hands over to kMeetContact.
    Mission& welcome = book.add(kWelcome, "Starting message", "Read starting message.",
                                Location::inSystem(kCassidarius), Location::inSystem(kCassidarius));
    welcome.addSuccessCondition(std::make_unique<CondAtDestination>());
    welcome.addSuccessResult(activate(kMeetContact));
    welcome.completionDialogues = plot_dialogues::welcomeMessage(cast);

    Mission& meet =
        book.add(kMeetContact, "Meet Freedom Alliance Contact",
                 "Go to the Alexander system and land on Alexander Prime. A Freedom Alliance "
                 "contact will be waiting for you there.",
                 Location::inSystem(kCassidarius), Location::atPlanet(kAlexander, kAlexanderPrime));
    meet.addSuccessCondition(std::make_unique<CondAtDestination>());
    meet.addSuccessResult(activate(kDeliverPlans));

    Mission& deliver = book.add(kDeliverPlans, "Deliver Plans",
                                "Take the Roboto fleet movement plans that " + cast.contact +
                                    " gave you to the Eludis system and land on Eludis Prime. A Freedom "
                                    "Alliance librarian will be there to greet you.",
                                Location::inSystem(kAlexander), Location::atPlanet(kEludis, kEludisPrime));
    // One Data Rod travels with the mission; on success the results run in list order: 5000
    // credits, the first rank, then the return mission is activated.
    deliver.cargo = std::make_unique<MissionCargo>(MissionCargo{"Data Rod", 1});
    deliver.addSuccessCondition(std::make_unique<CondAtDestination>());
    deliver.addSuccessResult(credits(5000));
    deliver.addSuccessResult(rank("Recruit Third Class"));
    deliver.addSuccessResult(activate(kBackFromEludis));
    deliver.startDialogues = plot_dialogues::contactIntroduction(cast);
    deliver.completionDialogues = plot_dialogues::librarianThanks(cast);

    // Chained on the returned reference: the single result that opens the robot rescue.
    book.addReturnToContact(kBackFromEludis, kEludis).addSuccessResult(activate(kFreeRobot));
}

void addRobotRescue(const PlotBook& book) {
    const PlotCast& cast = book.cast;
    // kRobot must equal the shipId in plot_ship_groups::strandedRobot and kPirates the raider id
    // in pirateAmbush, or the conditions and results below name no ship.
    constexpr int kRobot = 1;
    constexpr int kPirates = 2;
    Mission& rescue = book.add(kFreeRobot, "Free Robot",
                               "Fly to the Jasencor system, find the stranded robot " + cast.strandedRobot +
                                   " and free him from the Roboto Imperial Galactic Navy.",
                               Location::inSystem(kAlexander), Location::inSystem(kJasencor));
    rescue.shipsAtDestination = plot_ship_groups::strandedRobot();
    rescue.addSuccessCondition(std::make_unique<CondAtDestination>());
    // Success needs both conditions: being in Jasencor and within a distance of 125 of ship 1.
    rescue.addSuccessCondition(std::make_unique<CondCloseToShip>(kRobot, 125));
    // Results run in list order: the robot, spawned at integrity 0.01, is raised to 0.5, then told
    // to retreat, and the ambush and the return mission are activated together.
    rescue.addSuccessResult(std::make_unique<ResultGiveHealthToID>(kRobot, 0.5));
    rescue.addSuccessResult(std::make_unique<ResultRetreatShips>(kRobot));
    rescue.addSuccessResult(credits(6000));
    rescue.addSuccessResult(rank("Recruit Second Class"));
    rescue.addSuccessResult(activate(kPirateAmbush));
    rescue.addSuccessResult(activate(kBackFromJasencor));
    rescue.startDialogues = plot_dialogues::robotRescueRequest(cast);
    rescue.completionDialogues = plot_dialogues::strandedRobotRepairs(cast);

    Mission& ambush = book.addHidden(kPirateAmbush, "INV: Two ships come", "Two Pirates", kJasencor);
    ambush.shipsAtDestination = plot_ship_groups::pirateAmbush();
    // Succeeds once no ship with id 2 remains and fails if the player leaves Jasencor; it has no
    // results, so neither outcome activates anything.
    ambush.addSuccessCondition(std::make_unique<CondNoShipIDExist>(kPirates));
    ambush.addFailureCondition(std::make_unique<CondNotInDestSystem>());

    book.addReturnToContact(kBackFromJasencor, kJasencor).addSuccessResult(activate(kDropFlyers));
}

void addFlyerDrop(const PlotBook& book) {
    const PlotCast& cast = book.cast;
    // kPatrol matches raider(1) in muterranPatrol; kDropDistance is how close to Cassidarius Prime
    // the player must come for the drop to count.
    constexpr int kPatrol = 1;
    constexpr double kDropDistance = 65;
    Mission& drop = book.add(kDropFlyers, "Drop Flyers",
                             "Fly to the Cassidarius system and drop freedom flyers into Cassidarius Prime's "
                             "atmosphere.",
                             Location::inSystem(kAlexander), Location::inSystem(kCassidarius));
    // Landing at the destination is turned off; the drop is completed by being within
    // kDropDistance of the planet while in the system.
    drop.mayLandAtDestination = false;
    drop.cargo = std::make_unique<MissionCargo>(MissionCargo{"Freedom Flyers", 5});
    drop.addSuccessCondition(std::make_unique<CondAtDestination>());
    drop.addSuccessCondition(std::make_unique<CondCloseToPlanet>(kCassidariusPrime, kDropDistance));
    drop.addSuccessResult(credits(8000));
    drop.addSuccessResult(rank("Recruit First Class"));
    // The patrol and the return mission are activated by the same success, so both are active
    // after the drop.
    drop.addSuccessResult(activate(kPatrolAttack));
    drop.addSuccessResult(activate(kBackFromCassidarius));
    drop.startDialogues = plot_dialogues::helmetAndFlyers(cast);
    drop.completionDialogues = plot_dialogues::flyersReleased(cast);

    Mission& patrol =
        book.addHidden(kPatrolAttack, "INV: Muterran Ships come", "Patrol ships attack player", kCassidarius);
    patrol.mayLandAtDestination = false;
    // All four patrol ships share id 1, the id the success condition checks.
    patrol.shipsAtDestination = plot_ship_groups::muterranPatrol();
    patrol.addSuccessCondition(std::make_unique<CondAtDestination>());
    patrol.addSuccessCondition(std::make_unique<CondNoShipIDExist>(kPatrol));
    patrol.addFailureCondition(std::make_unique<CondNotInDestSystem>());
    patrol.startDialogues = plot_dialogues::muterranPatrolHalt(cast);

    // It starts in Jasencor although the player sets out from Cassidarius; it places no ships,
    // so only its destination matters.
    Mission& back = book.addReturnToContact(kBackFromCassidarius, kJasencor);
    back.addSuccessResult(activate(kRescueRoboto));
    // The helmet is pushed onto the pilot's awards in the same success that activates the Roboto
    // rescue.
    back.addSuccessResult(std::make_unique<ResultGiveAward>(
        "Custom Plastic Helmet",
        "A custom-made helmet from " + cast.contact +
            ", just like his own. It is made of the finest plastic, stops nothing sharper than a stiff "
            "breeze and is, according to its maker, protective AND stylish.",
        art::kHelmetAward));
}

void addRobotoCapture(const PlotBook& book) {
    const PlotCast& cast = book.cast;
    // kContact matches contactShip's id 1 and kRoboto the Roboto's id 2 in robotoCapture.
    constexpr int kContact = 1;
    constexpr int kRoboto = 2;
    Mission& capture = book.add(kRescueRoboto, "Rescue Another Roboto",
                                "Fly to the Rosaka system with " + cast.contact +
                                    ", disable the Roboto ship waiting there and free the Roboto flying it.",
                                Location::inSystem(kAlexander), Location::inSystem(kRosaka));
    capture.mayLandAtDestination = false;
    // The same contact-alongside group serves as shipsAtStart and shipsElsewhere; the destination
    // group adds a second contact ship that leaps in and attacks ship 2.
    capture.shipsAtStart = plot_ship_groups::contactAlongside();
    capture.shipsElsewhere = capture.shipsAtStart;
    capture.shipsAtDestination = plot_ship_groups::robotoCapture();
    capture.addSuccessCondition(std::make_unique<CondAtDestination>());
    // Success asks for ship 2 disabled; its spawn settings leave destructible off.
    capture.addSuccessCondition(std::make_unique<CondShipIDDisabled>(kRoboto));
    capture.addSuccessResult(credits(10000));
    capture.addSuccessResult(rank("Ensign"));
    // Only ship 1, the contact, retreats; the disabled Roboto stays for kDestroyableRoboto to
    // adopt.
    capture.addSuccessResult(std::make_unique<ResultRetreatShips>(kContact));
    capture.addSuccessResult(activate(kDestroyableRoboto));
    capture.addSuccessResult(activate(kBackFromRosaka));
    capture.startDialogues = plot_dialogues::contactComesAlong(cast);
    capture.completionDialogues = plot_dialogues::robotoLogicLoop(cast);

    Mission& destroyable =
        book.addHidden(kDestroyableRoboto, "INV: Destroyable Roboto", "Make Roboto destroyable", kRosaka);
    // Passes kRescueRoboto because adopt looks for ships owned by that mission with ship id 2; the
    // adopted Roboto becomes this mission's ship 1. Leaving Rosaka is its only condition, and it
    // has no results.
    destroyable.shipsAtDestination = plot_ship_groups::destroyableRoboto(kRescueRoboto);
    destroyable.addSuccessCondition(std::make_unique<CondNotInDestSystem>());

    Mission& back = book.addReturnToContact(kBackFromRosaka, kRosaka);
    back.addSuccessResult(std::make_unique<ResultGiveAward>(
        "Freedom Alliance Membership",
        "This card identifies you as part of the Freedom Alliance. Keep it well hidden.", "card.jpg"));
    // kRogueCaptain is the last mission activated by a return mission; the rest of the story hangs
    // off the cage mission's results.
    back.addSuccessResult(activate(kRogueCaptain));
}

void addRogueCaptain(const PlotBook& book) {
    const PlotCast& cast = book.cast;
    // kCaptain matches rogueCaptain's id 1 and kEscorts the escort id 2 in escortsArrive and
    // escortsLeave; kRendezvousDistance is how close the escorts must come to the captain.
    constexpr int kCaptain = 1;
    constexpr int kEscorts = 2;
    constexpr double kRendezvousDistance = 75;
    Mission& cage = book.add(kRogueCaptain, "Disable " + cast.rogueCaptain,
                             "Fly to the Alavin system and disable " + cast.rogueCaptain +
                                 "'s ship for the Kermodeon government. Disable it, don't destroy it: they "
                                 "want him caged.",
                             Location::inSystem(kIreimir), Location::inSystem(kAlavin));
    cage.mayLandAtDestination = false;
    cage.shipsAtDestination = plot_ship_groups::rogueCaptain();
    cage.addSuccessCondition(std::make_unique<CondAtDestination>());
    cage.addSuccessCondition(std::make_unique<CondShipIDDisabled>(kCaptain));
    cage.addSuccessResult(credits(15000));
    cage.addSuccessResult(rank("Battle Ensign"));
    cage.addSuccessResult(std::make_unique<ResultGiveAward>(
        "Medal of Valor",
        "Awarded by the Kermodeon government for disabling the ship of the rogue " + cast.rogueCaptain +
            " so that he could be caged. It is heavier than it looks, like most things the Kermodeon hand "
            "out.",
        "medal3.jpg"));
    // Success activates both the hidden rendezvous and kPlotEnd at once.
    cage.addSuccessResult(activate(kEscortsArrive));
    cage.addSuccessResult(activate(kPlotEnd));
    cage.startDialogues = plot_dialogues::rogueCaptainBriefing(cast);
    cage.completionDialogues = plot_dialogues::rogueCaptainCaged(cast);

    Mission& rendezvous =
        book.addHidden(kEscortsArrive, "INV: Two ships come",
                       "Two escort ships meet " + cast.rogueCaptain + " and give him health.", kAlavin);
    // Takes kRogueCaptain so its adoption finds the disabled captain, owned by the cage mission as
    // ship 1, and holds him still as this mission's ship 1 while the escorts arrive.
    rendezvous.shipsAtDestination = plot_ship_groups::escortsArrive(kRogueCaptain);
    rendezvous.addSuccessCondition(std::make_unique<CondAtDestination>());
    // Success needs the player in Alavin and ship 2 within 75 of ship 1; leaving Alavin first
    // fails it, so the escape mission is never activated.
    rendezvous.addSuccessCondition(
        std::make_unique<CondShipIDCloseToShipID>(kCaptain, kEscorts, kRendezvousDistance));
    rendezvous.addFailureCondition(std::make_unique<CondNotInDestSystem>());
    // In list order: the captain's integrity becomes 0.3, he is set to flee, then kEscortsLeave is
    // activated.
    rendezvous.addSuccessResult(std::make_unique<ResultGiveHealthToID>(kCaptain, 0.3));
    rendezvous.addSuccessResult(std::make_unique<ResultRetreatShips>(kCaptain));
    rendezvous.addSuccessResult(activate(kEscortsLeave));

    Mission& getaway = book.addHidden(kEscortsLeave, "INV: " + cast.escort + " leaves",
                                      "The two escort ships meet " + cast.rogueCaptain +
                                          ", he regenerates, and all three leave the system.",
                                      kAlavin);
    // Takes kEscortsArrive because the captain and escorts are now owned by the rendezvous
    // mission; they are adopted again as ships 1 and 2.
    getaway.shipsAtDestination = plot_ship_groups::escortsLeave(kEscortsArrive);
    getaway.addSuccessCondition(std::make_unique<CondAtDestination>());
    // Success waits until no ship 1 remains, then the escorts, ship 2, are sent to retreat.
    getaway.addSuccessCondition(std::make_unique<CondNoShipIDExist>(kCaptain));
    getaway.addFailureCondition(std::make_unique<CondNotInDestSystem>());
    getaway.addSuccessResult(std::make_unique<ResultRetreatShips>(kEscorts));

    Mission& end = book.addHidden(kPlotEnd, "INV: Placeholder", "Placeholder", kAlavin);
    // Activated alongside the rendezvous; it has no results, so it activates nothing, and
    // CondFalse is its only success condition.
    end.addSuccessCondition(std::make_unique<CondFalse>());
}

}  // namespace

void build(MissionManager& manager, MissionsContext& game) {
    // The cast is built once from the game and shared by reference through the book; the chapters
    // run in story order and add 17 missions in all, matching plot_missions::kCount.
    const PlotCast cast(game);
    const PlotBook book{manager, game, cast};
    addOpening(book);
    addRobotRescue(book);
    addFlyerDrop(book);
    addRobotoCapture(book);
    addRogueCaptain(book);
}

}  // namespace vantrell::plot_missions
