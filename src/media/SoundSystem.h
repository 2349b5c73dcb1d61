#pragma once

#include <string>

#include "media/EffectSounds.h"
#include "media/EngineHum.h"
#include "media/InterfaceSounds.h"
#include "media/LeapHum.h"
#include "media/SoundSettings.h"

namespace vantrell {

class Kit;
class GameRandom;
class Picture;
class Font;

// Everything the game plays: the settings, the interface and ambience sounds, the leap hum
// and the positional effects. Every operation is silent while sound is
// disabled; the samples stay loaded so switching it back on needs no reload.
class SoundSystem {
public:
    // Sound start-up: without an audio device sound is not available and nothing loads.
    SoundSystem(Kit& kit, const std::string& soundFolder, GameRandom& random);

    // Once per frame: the wind blows only in flight, and now and then a distant noise; the
    // engine roars while the player's ship thrust since the last step.
    void ambienceStep(int gameState, double frameSeconds);
    // The player's engine burned this frame.
    void engineBurn() { engineBurned_ = true; }

    void playEffect(int group, double x, double y);
    void updateEffects();
    void setListener(double x, double y) { effects_.setListener(x, y); }

    void playClick();
    void playTitleNoise();
    void playBark();
    void playCashSound();

    void leapHum(bool rising, double t);
    void stopLeapHum();

    SoundSettings settings;

    EffectSounds& effects() { return effects_; }
    const LeapHum& leap() const { return leap_; }

private:
    // The wind and the engine in flight; both stop elsewhere.
    void playAmbience(bool flying);

    GameRandom* random_;
    InterfaceSounds interface_;
    LeapHum leap_;
    EngineHum engine_;
    bool engineBurned_ = false;
    EffectSounds effects_;
};

}  // namespace vantrell
