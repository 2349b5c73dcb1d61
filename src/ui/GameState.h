#pragma once

namespace vantrell {

// The screens of the game, by the number the frame loop dispatches on.
enum GameStateValue : int {
    kStateSpace = 0,
    kStateMainMenu = 1,
    kStateGalaxyMap = 2,
    kStatePlanet = 3,
    kStateTrade = 4,
    kStateStocks = 5,
    kStateStockHistory = 6,
    kStateUpgrades = 7,
    kStateShipyard = 9,
    kStateShipSpecs = 10,
    kStateWeapons = 11,
    kStateOptions = 12,
    kStateBoarding = 13,
    kStateDialogue = 14,
    kStateMissionBoard = 15,
    kStateNewPilot = 16,
    kStateLoadPilot = 17,
    kStateTitle = 18,
    kStateNameShip = 19,
    kStatePilotInfo = 20,
    kStateMissionInfo = 21,
    kStateAwards = 22,
    kStateIntro = 24,
    kStateCount = 25,
};

// Whether a number is one of the screens above (8 and 23 were never given one).
constexpr bool isGameState(int value) {
    return value >= kStateSpace && value < kStateCount && value != 8 && value != 23;
}

}  // namespace vantrell
