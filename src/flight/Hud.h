#pragma once

#include <memory>

#include "events/GameEventConsumer.h"
#include "flight/CreditsTicker.h"
#include "ui/Panel.h"

namespace vantrell {

struct FlightContext;
class Ship;

// The flight's left column: the player's ship and target status, the radar and the icon
// buttons, plus the marks and messages drawn over the space view. It hears the missions'
// payments as events and counts them up on the credits line.
class Hud : public GameEventConsumer {
public:
    enum ButtonAction {
        kLeap = 0,
        kLand,
        kTransporter,
        kMissionInfo,
        kPilotInfo,
        kMainMenu,
        kClosestEnemy,
        kNextWeapon,
    };

    explicit Hud(FlightContext& game);

    void updateTexts();
    void draw();
    // The HUD of a paused game: the messages keep their time left.
    void drawStill();
    // A payment's count-up over the credits line; like the cash register it goes with, it
    // runs only while sound is on.
    void addGain(double amount);
    void consume(const GameEvent& event) override;
    // The last step of a flying frame's scene.
    void tickerStep();
    // The icon button clicked this frame, or Panel::kNoClick.
    int update() { return panel_.update(); }
    const Label& label(int index) { return panel_.label(index); }
    const Button& button(ButtonAction action) { return panel_.pushButton(action); }
    const Gauge& bar(int index) const { return *bars_[static_cast<size_t>(index)]; }

private:
    void addLabels();
    void addBars();
    void addButtons();
    void updateBars();
    void drawAll(double messageSeconds);
    void drawTargetPicture(const Ship& target);
    static void showHullAndShields(Gauge& bar, const Ship* ship, Colour hull, Colour shields);

    FlightContext* flight_;
    Panel panel_;
    std::array<Gauge*, 3> bars_{};
    CreditsTicker ticker_;
};

}  // namespace vantrell
