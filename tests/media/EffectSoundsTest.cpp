/*
 * Tests positional effect sounds through the sound fixture's sample records. Each record counts
 * its plays and keeps the volume, pan and playing state last set on it. A group's voices are
 * several records of one file. started() compares play counts against a snapshot to find which
 * voices a call set going. Volume falls with distance from the listener, pan follows the
 * horizontal offset, and requests that are too far away or outside the table start nothing.
 */
#include <vector>

#include "SoundFixture.h"

namespace vantrell {
namespace {

class EffectSoundsTest : public SoundFixture {
protected:
    // The sample records of a file whose start count went up since the snapshot.
    std::vector<SampleRecord*> started(const std::vector<SampleRecord*>& group,
                                       const std::vector<int>& before) {
        std::vector<SampleRecord*> result;
        for (size_t i = 0; i < group.size(); ++i) {
            // before must be a snapshot of the same group in the same order, because records are
            // matched by index.
            if (group[i]->plays > before[i]) result.push_back(group[i]);
        }
        return result;
    }
    static std::vector<int> playCounts(const std::vector<SampleRecord*>& group) {
        std::vector<int> counts;
        for (const SampleRecord* r : group) counts.push_back(r->plays);
        return counts;
    }
};

struct DistanceCase {
    double dx;
    double dy;
    bool started;
    int volume;
    int pan;
};

TEST_F(EffectSoundsTest, VoiceFadesWithDistanceAndPansToItsSide) {
    // With the listener at (100, 100), a source 375 pixels away gives volume 38 and pan 37. The
    // 300-by-400 offset is 500 away and gives volume 25. A source 750 away still starts, at volume
    // 0. 999 away starts while 1000 does not, so the cut-off lies between them. A source straight
    // below pans 0.
    const DistanceCase cases[] = {
        {0, 0, true, 75, 0},  {375, 0, true, 38, 37}, {-300, -400, true, 25, -30}, {750, 0, true, 0, 75},
        {0, 999, true, 0, 0}, {1000, 0, false, 0, 0}, {600, -800, false, 0, 0},
    };
    sound->setListener(100, 100);
    const std::vector<SampleRecord*> lasers = records("laser2.wav");
    for (const DistanceCase& c : cases) {
        kit.advanceClock(2000);  // every earlier voice has finished
        const std::vector<int> before = playCounts(lasers);
        sound->playEffect(2, 100 + c.dx, 100 + c.dy);
        const std::vector<SampleRecord*> voices = started(lasers, before);
        ASSERT_EQ(voices.size(), c.started ? 1u : 0u) << c.dx << "," << c.dy;
        if (!c.started) continue;
        EXPECT_EQ(voices[0]->volume, c.volume) << c.dx << "," << c.dy;
        EXPECT_EQ(voices[0]->pan, c.pan) << c.dx << "," << c.dy;
    }
}

struct BusyCase {
    const char* what;
    double seventhX;
    bool voiceZeroMoves;
};

TEST_F(EffectSoundsTest, SeventhShotOnlyTakesOverVoiceZeroWhenNearerThanTheFarthestBusyOne) {
    const BusyCase cases[] = {
        {"nearer than the farthest busy voice", 50, true},
        {"farther than every busy voice", 700, false},
    };
    for (const BusyCase& c : cases) {
        kit.advanceClock(2000);
        const std::vector<SampleRecord*> voices = records("laser1.wav");
        ASSERT_EQ(voices.size(), 6u);
        const std::vector<int> before = playCounts(voices);
        // Shots at x 100..600 fill all six voices of the group.
        for (int shot = 1; shot <= 6; ++shot) sound->playEffect(1, 100.0 * shot, 0);
        EXPECT_EQ(started(voices, before).size(), 6u) << c.what;
        for (const SampleRecord* v : voices) EXPECT_TRUE(v->playing) << c.what;

        const double xBefore = sound->effects().group(1)[0].x;
        const int volumeBefore = voices[0]->volume;
        // Voice zero is taken over only if the new shot is nearer than the farthest busy voice,
        // here at x 600. A shot at 50 is nearer; one at 700 is not.
        sound->playEffect(1, c.seventhX, 0);
        const EffectSounds::Voice& after = sound->effects().group(1)[0];
        // Play counts stay put: taking over moves the voice and sets its volume without starting
        // the sample again.
        EXPECT_EQ(started(voices, before).size(), 6u) << c.what << ": nothing restarts";
        EXPECT_EQ(after.x, c.voiceZeroMoves ? c.seventhX : xBefore) << c.what;
        if (c.voiceZeroMoves) {
            EXPECT_EQ(voices[0]->volume, 70) << c.what;  // 50 pixels away
        } else {
            EXPECT_EQ(voices[0]->volume, volumeBefore) << c.what;
        }
    }
}

TEST_F(EffectSoundsTest, PlayingVoicesFollowTheListenerUntilTheyEnd) {
    sound->playEffect(3, 300, 0);
    // Group 3 has three records, so the snapshot holds three zeros.
    SampleRecord* voice = started(records("laser3.wav"), {0, 0, 0})[0];
    // The voice plays at 45 from 300 pixels away, against 75 once the listener stands on the
    // source.
    EXPECT_EQ(voice->volume, 45);
    sound->setListener(300, 0);
    sound->updateEffects();
    EXPECT_EQ(voice->volume, 75);
    EXPECT_EQ(voice->pan, 0);
    kit.advanceClock(1100);  // the one-second sample has ended
    sound->setListener(0, 0);
    sound->updateEffects();
    // Once the sample has ended, moving the listener no longer touches its record.
    EXPECT_EQ(voice->volume, 75);
    for (const EffectSounds::Voice& v : sound->effects().group(3)) EXPECT_FALSE(v.playing);
}

TEST_F(EffectSoundsTest, GroupsOutsideTheTableAreSilent) {
    // None of these numbers is a group in the table, so no record of any file plays.
    for (const int group : {-1, 13, 40}) sound->playEffect(group, 0, 0);
    for (const SampleRecord* r : kit.samples()) EXPECT_EQ(r->plays, 0) << r->path;
}

}  // namespace
}  // namespace vantrell
