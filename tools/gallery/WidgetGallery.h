#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Panel.h"
#include "ui/ScrollBar.h"

namespace vantrell {

class Game;
class HeadlessKit;

// Lays out every widget in each of its states on one screen, so the toolkit can be looked
// at as a whole. The states come from real updates where the toolkit reaches them that way
// (hover, tooltips, focus, dragging) and are set directly where a screen would set them.
class WidgetGallery {
public:
    WidgetGallery(Game& game, HeadlessKit& kit);

    // Runs enough frames with the pointer resting on the tooltip button for its tooltip to
    // show, then draws everything and writes the picture.
    bool capture(const std::string& path);

private:
    void addButtons();
    void addBars();
    void addLists();
    void addTexts();
    void addFurniture();
    void buildScrollBars();
    void setDisplayStates();
    void draw();
    void heading(int x, int y, const std::string& text);

    Game* game_;
    HeadlessKit* kit_;
    std::unique_ptr<Panel> main_;
    std::unique_ptr<Panel> dialog_;
    std::vector<std::unique_ptr<ScrollBar>> scrollBars_;
};

}  // namespace vantrell
