#pragma once

#include <memory>

#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class Shipyard;

// Names the ship chosen in the shipyard. Accepting a name pays for it, puts the new ship in
// place of the player's and opens the weapons shop; cancelling returns to the shipyard with
// nothing paid.
class NameShipScreen : public ContextScreen<EconomyContext> {
public:
    enum ButtonIndex { kAccept = 0, kCancel };
    static constexpr int kMaxNameLength = 15;

    NameShipScreen(EconomyContext& game, Shipyard& shipyard) : ContextScreen(game), shipyard_(&shipyard) {}

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

private:
    void act(EconomyContext& game, int clicked);

    Shipyard* shipyard_;
    std::unique_ptr<Panel> panel_;
    TextEntry* entry_ = nullptr;
};

}  // namespace vantrell
