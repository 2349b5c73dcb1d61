#pragma once

#include <string>

namespace vantrell {

class Font;
class Picture;

// The one line that tells the player, away from flight's message log, why something was
// refused or what just happened (a screenshot saved): centred along the bottom of the frame
// on black, for as long as the log would keep it, and never shorter than a few seconds.
class Notice {
public:
    static constexpr double kSecondsPerCharacter = 0.1;
    static constexpr double kShortestSeconds = 3.0;

    void show(const std::string& text);
    void update(double frameSeconds);
    void draw(Picture& canvas, Font& font) const;
    bool showing() const { return remainingSeconds_ > 0.0; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    double remainingSeconds_ = 0.0;
};

}  // namespace vantrell
