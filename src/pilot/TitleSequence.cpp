#include "pilot/TitleSequence.h"

#include <cmath>

namespace vantrell {

namespace {

// The background is drawn opaque for this many frames before the words set off.
constexpr int kOpaqueFramesBeforeWords = 2;

// One coordinate's share of a step along the line; a coordinate nearer its target than the
// whole step snaps to it.
double approach(double from, double to, double share, double step) {
    return std::fabs(to - from) < step ? to : from + share;
}

}  // namespace

void TitleSequence::step(double frameSeconds) {
    const double elapsed = frameSeconds * 1000.0;
    logoTimer_ += elapsed;
    fadeLogo();
    if (logoShowing()) return;
    titleTimer_ += elapsed;
    stepTitle(frameSeconds);
}

void TitleSequence::fadeLogo() {
    const double t = logoTimer_;
    if (t < kLogoFadeInMs) {
        logoAlpha_ = static_cast<int>(t / kLogoFadeInMs * kOpaque);
    } else if (t < kLogoFadeOutStartMs) {
        logoAlpha_ = kOpaque;
    } else if (t < kLogoEndMs) {
        logoAlpha_ = static_cast<int>((1.0 - (t - kLogoFadeOutStartMs) / (kLogoEndMs - kLogoFadeOutStartMs)) *
                                      kOpaque);
    } else {
        logoAlpha_ = 0;
    }
}

void TitleSequence::stepTitle(double frameSeconds) {
    if (titleAlpha_ < kOpaque) {
        titleAlpha_ =
            titleTimer_ < kTitleFadeMs ? static_cast<int>(titleTimer_ / kTitleFadeMs * kOpaque) : kOpaque;
    } else if (opaqueFrames_ < kOpaqueFramesBeforeWords) {
        ++opaqueFrames_;
    } else {
        moveWords(frameSeconds);
    }
}

void TitleSequence::moveWords(double frameSeconds) {
    const double step = kWordSpeed * frameSeconds;
    for (size_t i = 0; i < words_.size(); ++i) {
        TitlePictures::Point& at = words_[i];
        const TitlePictures::Point& rest = TitlePictures::kWordsAtRest[i];
        const double dx = rest.x - at.x;
        const double dy = rest.y - at.y;
        const double length = std::hypot(dx, dy);
        if (length == 0.0) continue;
        at.x = approach(at.x, rest.x, dx / length * step, step);
        at.y = approach(at.y, rest.y, dy / length * step, step);
    }
}

}  // namespace vantrell
