#pragma once

#include <memory>

#include "media/Picture.h"
#include "pilot/PilotContext.h"
#include "pilot/TitleSequence.h"
#include "ui/Screen.h"

namespace vantrell {

// The title sequence shown at start-up (the maker's logo, then the game's name flying in),
// leading to the main menu after 7.5 seconds or at once on a letter key, Enter or a click.
// Its clock lives as long as the screen object, so coming back never replays it.
class TitleScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

    const TitleSequence& sequence() const { return sequence_; }

private:
    static bool skipRequested(const PilotContext& game);
    void draw(PilotContext& game);

    TitleSequence sequence_;
    std::unique_ptr<Picture> logo_;
};

}  // namespace vantrell
