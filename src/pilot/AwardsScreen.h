#pragma once

#include <memory>
#include <string>

#include "pilot/PilotContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class PilotInfoScreen;
struct FileLocations;

// The pilot's awards: a list of their names, and the picture and description of the chosen
// one. Opened from the pilot info screen, whose window it shows behind its own; "Done" goes
// back there.
class AwardsScreen : public ContextScreen<PilotContext> {
public:
    enum ButtonIndex { kDone = 0 };

    AwardsScreen(PilotContext& game, PilotInfoScreen& pilotInfo)
        : ContextScreen(game), pilotInfo_(&pilotInfo) {}

    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

    // Where an award's picture is read from: a name beginning "data" is a path inside the
    // application folder, any other name a file of the art folder.
    static std::string picturePath(const FileLocations& paths, const std::string& picture);

    // While the screen is built: what it shows of the selected award.
    const std::string& description() const { return description_->text(); }
    const std::string& pictureFile() const { return picture_->fileName(); }

private:
    void showSelection(PilotContext& game);

    PilotInfoScreen* pilotInfo_;
    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    PictureBox* picture_ = nullptr;
    TextPanel* description_ = nullptr;
    int shownRow_ = ListBox::kNoRow;
};

}  // namespace vantrell
