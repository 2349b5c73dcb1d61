#pragma once

#include <memory>
#include <vector>

#include "missions/CivilianMission.h"

namespace vantrell {

struct MissionsContext;
class OfferGenerator;
struct OfferSource;

// The civilian offers of the planet the player is on. They are drawn once per stay, so
// opening the board again shows the same offers less the accepted ones; leaving the planet
// (or naming a newly bought ship, which changes what suits) throws them away. It also
// remembers the row the galaxy map was opened from, to select it again on the way back.
class MissionBoard {
public:
    static constexpr int kOffers = 20;
    static constexpr int kNoRow = -1;

    // An empty board draws kOffers times and keeps every offer made; a filled one stays.
    void fillBoard(OfferGenerator& generator, const OfferSource& source);
    // The same for the planet the player is landed on.
    void fillBoard(MissionsContext& game);
    void clearBoard();

    int offerCount() const { return static_cast<int>(offers.size()); }
    const CivilianMission& offer(int row) const { return *offers[static_cast<size_t>(row)]; }
    // Takes an offer off the board, the others keeping their order; nullptr for a bad row.
    std::unique_ptr<CivilianMission> take(int row);

    std::vector<std::unique_ptr<CivilianMission>> offers;
    int rememberedRow = kNoRow;
};

}  // namespace vantrell
