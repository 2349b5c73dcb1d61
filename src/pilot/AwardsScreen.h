#pragma once

#include <memory>
#include <string>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

class PilotInfoScreen;
struct FileLocations;

// The pilot's awards: a list of their names, and the picture and description of the chosen
// one. Opened from the pilot info screen, whose window it shows behind its own; "Done" goes
// back there.
class AwardsScreen : public Screen {
public:
    enum ButtonIndex { kDone = 0 };

    explicit AwardsScreen(PilotInfoScreen& pilotInfo) : pilotInfo_(&pilotInfo) {}

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    // Where an award's picture is read from: a name beginning "data" is a path inside the
    // application folder, any other name a file of the art folder.
    static std::string picturePath(const FileLocations& paths, const std::string& picture);

    // While the screen is built: what it shows of the selected award.
    const std::string& description() const { return description_->text(); }
    const std::string& pictureFile() const { return picture_->fileName(); }

private:
    void showSelection(Game& game);

    PilotInfoScreen* pilotInfo_;
    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    PictureBox* picture_ = nullptr;
    TextPanel* description_ = nullptr;
    int shownRow_ = ListBox::kNoRow;
};

}  // namespace vantrell
