#pragma once

#include <memory>
#include <string>

#include "../economy/LandedFixture.h"
#include "missions/CivilianMission.h"
#include "missions/DeliveryRecord.h"
#include "missions/HoldSpace.h"
#include "missions/Mission.h"
#include "missions/MissionBoard.h"
#include "missions/MissionManager.h"

namespace vantrell {

// The real game landed at Cassidarius Prime, with the board's and the info screen's
// controls at hand and offers made to order.
class MissionScreensFixture : public LandedFixture {
protected:
    static constexpr int kRowHeight = 15;  // the medium font's lines
    static constexpr int kNeighbour = 35;  // Vesenia, one link from the start system

    MissionBoard& board() { return *game->missionBoard; }
    MissionManager& missions() { return static_cast<MissionManager&>(*game->missions); }
    // A listed plot mission added at the end of the plot; answers its place there.
    int addPlotMission(const std::string& title) {
        auto mission = std::make_unique<Mission>(900 + missions().plotCount(), game->random);
        mission->title = title;
        mission->description = title + ", told at length.";
        missions().addPlotMission(std::move(mission));
        return missions().plotCount() - 1;
    }

    // The board's window sits at (125, 25); its list starts 55 pixels down.
    void clickOffer(int row) { click(245, 25 + 55 + kRowHeight * row + 7); }
    void clickAccept() { click(430, 547); }
    void clickBoardDone() { click(622, 547); }
    // The info screen's window sits at (100, 150); its list starts 35 pixels down.
    void clickListed(int row) { click(215, 150 + 35 + kRowHeight * row + 7); }
    void clickCancelMission() { click(195, 412); }
    void clickInfoDone() { click(630, 412); }
    void pressKey(int gameKey) {
        const int key = game->input->kitKeyFor(gameKey);
        kit.setKey(key, true);
        game->runFrame();
        kit.setKey(key, false);
        game->runFrame();
    }

    static std::unique_ptr<CivilianMission> delivery(int tons, const std::string& title) {
        return deliveryRecord(tons, kStartSystem, kNeighbour, title);
    }
    static std::unique_ptr<CivilianMission> bounty(const std::string& title) {
        auto m = delivery(0, title);
        m->kind = CivilianMission::kBounty;
        m->toPlanet = -1;
        m->cargoTons = -1;
        m->cargoText.clear();
        m->targetIndex = 3;
        return m;
    }
    void emptyHold() {
        game->pilot->cargo.fill(0);
        missions().removeAllCivilian();
    }
};

}  // namespace vantrell
