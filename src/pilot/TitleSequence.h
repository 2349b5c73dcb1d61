#pragma once

#include "pilot/TitlePictures.h"

namespace vantrell {

// The clock of the title sequence: the maker's logo fades in, holds and fades out (a bark at
// 2.5 s), then the title background fades in over half a second and, two frames after it
// is opaque, the words of the name fly to their resting points. It runs once per program
// start; nothing resets it.
class TitleSequence {
public:
    static constexpr double kLogoFadeInMs = 2000.0;
    static constexpr double kLogoFadeOutStartMs = 4000.0;
    static constexpr double kLogoEndMs = 5000.0;
    static constexpr double kBarkStartMs = 2500.0;
    static constexpr double kBarkEndMs = 2850.0;
    static constexpr double kTitleFadeMs = 500.0;
    static constexpr double kTimeOutMs = 7500.0;
    static constexpr double kWordSpeed = 2000.0;  // pixels per second
    static constexpr int kOpaque = 255;
    // The words start far outside the screen, below and to the right.
    static constexpr TitlePictures::WordPoints kWordsAtStart = {{{900, 900}, {1400, 1400}, {2000, 2000}}};

    void step(double frameSeconds);

    bool barking() const { return kBarkStartMs < logoTimer_ && logoTimer_ < kBarkEndMs; }
    bool logoShowing() const { return logoTimer_ < kLogoEndMs; }
    bool timedOut() const { return logoTimer_ > kTimeOutMs; }
    double logoTimer() const { return logoTimer_; }
    double titleTimer() const { return titleTimer_; }
    int logoAlpha() const { return logoAlpha_; }
    int titleAlpha() const { return titleAlpha_; }
    const TitlePictures::WordPoints& words() const { return words_; }

private:
    void fadeLogo();
    void stepTitle(double frameSeconds);
    void moveWords(double frameSeconds);

    double logoTimer_ = 0.0;
    double titleTimer_ = 0.0;
    int logoAlpha_ = 0;
    int titleAlpha_ = 0;
    // Frames shown with the background opaque before the words move.
    int opaqueFrames_ = 0;
    TitlePictures::WordPoints words_ = kWordsAtStart;
};

}  // namespace vantrell
