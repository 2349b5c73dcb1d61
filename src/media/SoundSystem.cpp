#include "media/SoundSystem.h"

#include <array>

#include "media/GameRandom.h"
#include "media/Kit.h"

namespace vantrell {

namespace {

constexpr int kStateFlying = 0;
// Each space noise sounds about once in this many seconds.
constexpr double kNoiseIntervalSeconds = 15.0;
// The engine sits under the wind, a share of the ambience volume.
constexpr double kEngineLoudness = 0.6;

struct AmbientNoise {
    InterfaceSounds::Sample sample;
    double loudness;  // times the ambience volume
};

constexpr std::array<AmbientNoise, 3> kNoises = {{
    {InterfaceSounds::SpaceNoise1, 0.5},
    {InterfaceSounds::SpaceNoise2, 1.0},
    {InterfaceSounds::SpaceNoise3, 1.0},
}};

}  // namespace

SoundSystem::SoundSystem(Kit& kit, const std::string& soundFolder, GameRandom& random)
    : random_(&random), effects_(kit, soundFolder, random) {
    settings.available = kit.audioAvailable();
    settings.enabled = settings.available;
    if (settings.enabled) {
        interface_.load(kit, soundFolder);
        leap_.load(kit, soundFolder);
        engine_.load(kit, soundFolder);
    }
}

// The space noises are drawn in flight whether or not they can be heard, so that neither a
// missing sound device nor sound switched off changes what the game's generator gives the
// world.
void SoundSystem::ambienceStep(int gameState, double frameSeconds) {
    const bool flying = gameState == kStateFlying;
    if (settings.enabled) playAmbience(flying);
    if (!flying) return;
    for (const AmbientNoise& noise : kNoises) {
        if (random_->upTo(1.0) < frameSeconds / kNoiseIntervalSeconds && settings.enabled) {
            interface_.playAt(noise.sample, noise.loudness * settings.ambienceVolume);
        }
    }
}

void SoundSystem::playAmbience(bool flying) {
    SoundSample& wind = interface_[InterfaceSounds::Wind];
    const bool burning = engineBurned_;
    engineBurned_ = false;
    if (!flying) {
        wind.stop();
        interface_.windPlaying = false;
        engine_.stop();
        return;
    }
    engine_.step(burning, kEngineLoudness * settings.ambienceVolume);
    if (!interface_.windPlaying) {
        interface_.playAt(InterfaceSounds::Wind, settings.ambienceVolume);
        interface_.windPlaying = true;
    }
}

void SoundSystem::playEffect(int group, double x, double y) {
    effects_.playEffect(group, x, y, settings.effectsVolume, settings.enabled);
}

void SoundSystem::updateEffects() {
    if (settings.enabled) effects_.updateEffects(settings.effectsVolume);
}

void SoundSystem::playClick() {
    if (settings.enabled) interface_.playAt(InterfaceSounds::ButtonClick, settings.effectsVolume);
}

void SoundSystem::playTitleNoise() {
    if (!settings.enabled) return;
    SoundSample& noise = interface_[InterfaceSounds::SpaceNoise2];
    noise.setVolume(static_cast<int>(SoundSample::kSilence * ((1.0 - settings.effectsVolume) * 0.5)));
    noise.play();
}

void SoundSystem::playBark() {
    if (settings.enabled) interface_.playAt(InterfaceSounds::Bark, settings.effectsVolume);
}

void SoundSystem::playCashSound() {
    if (settings.enabled) interface_.playAt(InterfaceSounds::Cash, settings.effectsVolume);
}

// The bang draws its voice even when it cannot be heard, as every effect does.
void SoundSystem::leapHum(bool rising, double t) {
    const bool bang = settings.enabled ? leap_.step(rising, t, settings.effectsVolume) : LeapHum::bangsAt(rising, t);
    if (bang) {
        effects_.playEffect(EffectSounds::kExplosionGroup, effects_.listenerX(), effects_.listenerY(),
                            settings.effectsVolume, settings.enabled);
    }
}

void SoundSystem::stopLeapHum() {
    if (settings.enabled) leap_.stop();
}

}  // namespace vantrell
