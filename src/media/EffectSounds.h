#pragma once

#include <string>
#include <vector>

#include "media/SoundSample.h"

namespace vantrell {

class Kit;
class GameRandom;

// The positional combat sounds: explosions, weapon fire and impacts, in 13 numbered groups
// of a few voices each. A voice fades with its distance from the listener (the player's
// ship) and pans towards its side, and keeps following the listener while it plays.
class EffectSounds {
public:
    static constexpr int kGroupCount = 13;
    // The groups played by name rather than by a weapon's number: ship deaths and the leap's
    // thunder, and the impacts; each hull impact's group is followed by its shield impact's.
    static constexpr int kExplosionGroup = 0;
    static constexpr int kLightHullImpactGroup = 9;
    static constexpr int kHeavyHullImpactGroup = 11;
    // Sounds this far from the listener, or farther, are not started at all.
    static constexpr double kAudibleRange = 1000.0;

    struct Voice {
        SoundSample sample;
        double x = 0.0;
        double y = 0.0;
        double distance = 0.0;
        bool playing = false;
    };

    EffectSounds(Kit& kit, const std::string& soundFolder, GameRandom& random);

    // The space screen moves the listener to the player's ship every frame.
    void setListener(double x, double y) {
        listenerX_ = x;
        listenerY_ = y;
    }
    double listenerX() const { return listenerX_; }
    double listenerY() const { return listenerY_; }

    // The voice is drawn from the game's generator even when nothing may be heard (audible
    // false: no sound device, or sound switched off), so that whether a sound can play never
    // changes what the generator gives the world next.
    void playEffect(int group, double x, double y, double effectsVolume, bool audible = true);
    void updateEffects(double effectsVolume);
    const std::vector<Voice>& group(int g) const { return groups_[g]; }

private:
    // Places the voice at (x, y), sets its loudness and pan from there, and starts it unless
    // it is still playing.
    void playVoice(Voice& voice, double x, double y, double effectsVolume);
    void aim(Voice& voice, double effectsVolume);

    std::vector<std::vector<Voice>> groups_;
    GameRandom* random_;
    double listenerX_ = 0.0;
    double listenerY_ = 0.0;
};

}  // namespace vantrell
