/*
 * Keeps the civilian offers of one planet stay: an empty board asks an offer generator for kOffers
 * draws, while a filled board is left alone, so reopening shows the same list. The context
 * overload builds the generator and source from the player's ship and system, and take pulls one
 * offer out by row.
 */
#include "missions/MissionBoard.h"

#include "catalog/ShipCatalog.h"
#include "flight/PilotRoster.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "missions/CivilianMission.h"
#include "missions/MissionsContext.h"
#include "missions/OfferGenerator.h"

namespace vantrell {

void MissionBoard::fillBoard(OfferGenerator& generator, const OfferSource& source) {
    // This early return is what keeps offers stable between visits; clearBoard must run first for
    // a fresh draw.
    if (!offers.empty()) return;
    for (int i = 0; i < kOffers; ++i) {
        // A failed draw adds nothing, so three failures leave 17 offers.
        if (auto offer = generator.generateOffer(source)) offers.push_back(std::move(offer));
    }
}

void MissionBoard::fillBoard(MissionsContext& game) {
    const Ship* ship = game.space->playerShip();
    if (!ship || !game.galaxy->systemEntered()) return;
    OfferSource source{game.galaxy->currentSystem, game.space->landingCandidate, ship->classIndex};
    OfferGenerator generator(game.random, *game.galaxy, *game.roster, *game.shipClasses);
    fillBoard(generator, source);
}

void MissionBoard::clearBoard() {
    offers.clear();
}

std::unique_ptr<CivilianMission> MissionBoard::take(int row) {
    if (row < 0 || row >= offerCount()) return nullptr;
    auto offer = std::move(offers[static_cast<size_t>(row)]);
    // Later offers move up a row, matching the list box row the screen removes.
    offers.erase(offers.begin() + row);
    return offer;
}

}  // namespace vantrell
