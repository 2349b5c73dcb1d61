#pragma once

#include <memory>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

class Shipyard;

// Names the ship chosen in the shipyard. Accepting a name pays for it, puts the new ship in
// place of the player's and opens the weapons shop; cancelling returns to the shipyard with
// nothing paid.
class NameShipScreen : public Screen {
public:
    enum ButtonIndex { kAccept = 0, kCancel };
    static constexpr int kMaxNameLength = 15;

    explicit NameShipScreen(Shipyard& shipyard) : shipyard_(&shipyard) {}

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    void act(Game& game, int clicked);

    Shipyard* shipyard_;
    std::unique_ptr<Panel> panel_;
    TextEntry* entry_ = nullptr;
};

}  // namespace vantrell
