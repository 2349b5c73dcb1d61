/*
 * Builds, for each table group, one sound sample per listed copy of each file, so copies of one
 * sound can overlap. playEffect starts a free voice in a group, searching from a random one.
 * updateEffects, called each frame, refreshes which voices play and re-aims those still playing at
 * the listener's current position. aim turns distance into loudness and horizontal offset into
 * pan.
 */
#include "media/EffectSounds.h"

#include <array>
#include <initializer_list>

#include "media/GameRandom.h"
#include "media/NumberFormat.h"

namespace vantrell {

namespace {

struct VoiceFiles {
    const char* name;
    int copies;
};

using GroupFiles = std::initializer_list<VoiceFiles>;

// Order must match the group numbers in the header: 0 explosions, 9 and 10 light hull and shield
// impacts, 11 and 12 heavy ones. The explosion group has four voices, two copies of each file.
const std::array<GroupFiles, EffectSounds::kGroupCount> kGroups = {{
    {{"explosion1.wav", 2}, {"explosion2.wav", 2}},
    {{"laser1.wav", 6}},
    {{"laser2.wav", 3}},
    {{"laser3.wav", 3}},
    {{"laser4.wav", 3}},
    {{"missile1.wav", 5}},
    {{"missile2.wav", 3}},
    {{"missile3.wav", 3}},
    {{"missile4.wav", 3}},
    {{"lighthullimpact1.wav", 1}, {"lighthullimpact2.wav", 1}, {"lighthullimpact3.wav", 1}},
    {{"lightshieldimpact1.wav", 1}, {"lightshieldimpact2.wav", 1}, {"lightshieldimpact3.wav", 1}},
    {{"heavyhullimpact1.wav", 1}, {"heavyhullimpact2.wav", 1}},
    {{"heavyshieldimpact1.wav", 1}, {"heavyshieldimpact2.wav", 1}},
}};

// Loudness falls by 3 attenuation steps a pixel, so with the effects volume at 0.75 a
// sound is silent from 750 pixels on.
constexpr double kFadePerPixel = -3.0;
// A sound 100 pixels right of the listener pans by 1000.
constexpr double kPanPerPixel = 10.0;

}  // namespace

EffectSounds::EffectSounds(Kit& kit, const std::string& soundFolder, GameRandom& random) : random_(&random) {
    groups_.resize(kGroupCount);
    for (int g = 0; g < kGroupCount; ++g) {
        for (const VoiceFiles& files : kGroups[g]) {
            for (int i = 0; i < files.copies; ++i) {
                groups_[g].push_back(Voice{SoundSample(kit, soundFolder + files.name, false)});
            }
        }
    }
}

void EffectSounds::playEffect(int group, double x, double y, double effectsVolume, bool audible) {
    // Weapons without a firing sound name no group; anything outside the table is silence.
    if (group < 0 || group >= kGroupCount) return;
    std::vector<Voice>& voices = groups_[group];
    if (voices.empty()) return;
    const double d = distance(x, y, listenerX_, listenerY_);
    if (d >= kAudibleRange) return;

    const int count = static_cast<int>(voices.size());
    // With 6 voices and a draw of 15 the search starts at voice 3, so repeated sounds spread over
    // the copies.
    const int start = random_->draw() % count;
    if (!audible) return;
    // Tracks the distance of the farthest voice found busy, against which a new sound competes.
    double farthestBusy = 0.0;
    int i = start;
    do {
        if (!voices[i].sample.isPlaying()) {
            playVoice(voices[i], x, y, effectsVolume);
            return;
        }
        if (voices[i].distance > farthestBusy) farthestBusy = voices[i].distance;
        i = (i + 1) % count;
    } while (i != start);
    // Every voice is busy: a nearer sound takes over voice 0 without restarting it, a
    // farther one is dropped.
    if (d < farthestBusy) playVoice(voices[0], x, y, effectsVolume);
}

void EffectSounds::updateEffects(double effectsVolume) {
    for (std::vector<Voice>& voices : groups_) {
        for (Voice& voice : voices) {
            // Refreshed from the sample, so a voice that has finished becomes free for playEffect.
            voice.playing = voice.sample.isPlaying();
            if (voice.playing) aim(voice, effectsVolume);
        }
    }
}

void EffectSounds::playVoice(Voice& voice, double x, double y, double effectsVolume) {
    voice.x = x;
    voice.y = y;
    aim(voice, effectsVolume);
    voice.sample.play();
    voice.playing = voice.sample.isPlaying();
}

void EffectSounds::aim(Voice& voice, double effectsVolume) {
    voice.distance = distance(voice.x, voice.y, listenerX_, listenerY_);
    // The distance part is truncated before the volume part is added: 100.7 pixels gives -302.1,
    // then -302.
    const double attenuation =
        static_cast<int>(voice.distance * kFadePerPixel) + SoundSample::kSilence * (1.0 - effectsVolume);
    voice.sample.setVolume(static_cast<int>(attenuation));
    voice.sample.setPan(static_cast<int>((voice.x - listenerX_) * kPanPerPixel));
}

}  // namespace vantrell
