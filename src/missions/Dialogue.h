#pragma once

#include <memory>
#include <string>
#include <vector>

#include "missions/DialogueButton.h"

namespace vantrell {

struct MissionsContext;
class Panel;

// One window of a mission's conversation: a caption, a text, a picture and a row of answer
// buttons, laid out by its type (0-6). The window exists only while the dialogue shows.
class Dialogue {
public:
    // picture is a full path (the art folder followed by the file name).
    Dialogue(int type, std::string caption, std::string text, std::string picture);
    ~Dialogue();
    // A copy has the same content and buttons and shows nothing yet.
    Dialogue(const Dialogue& other);
    Dialogue& operator=(const Dialogue&) = delete;

    Dialogue& addButton(const std::string& label, int target = DialogueButton::kNext);

    // Builds the window for the type and shows it; nothing when already showing.
    void activate(MissionsContext& game);
    // Reads the window's pressed button into choiceMade and choice.
    void poll();
    void draw();
    void close();
    Panel* panel() const { return window.get(); }

    std::vector<std::unique_ptr<DialogueButton>> buttons;
    int windowHeight = 300;
    int windowWidth = 500;
    std::unique_ptr<Panel> window;
    std::string caption;
    std::string text;
    std::string picture;
    int type = 0;
    bool showing = false;
    bool choiceMade = false;
    int choice = -1;
};

}  // namespace vantrell
