/*
 * Checks the plot that plot_missions::build puts into an emptied mission manager. It covers the
 * order, titles and success rewards of each mission, the soundness and exact wording of its
 * dialogues, the ships each scene places in space, and how stepping and landing rules play out for
 * a few missions. Helpers find a mission by id, turn the manager's active plot indices back into
 * ids, run a mission's success results from a clean state, and list the names of all ships but the
 * first in the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "missions/MissionsFixture.h"
#include "missions/PlotMissions.h"
#include "pilot/Award.h"

namespace vantrell {
namespace {

constexpr int kAlexander = 29;
constexpr int kRosaka = 34;
constexpr int kAlavin = 52;
constexpr int kJasencor = 85;

// The plot as world set-up builds it, with no progress and nothing queued.
class PlotMissionsTest : public MissionsFixture {
protected:
    // The base set-up has cleared the plot, so build leaves exactly the missions it makes.
    void SetUp() override {
        MissionsFixture::SetUp();
        if (!HasFatalFailure()) plot_missions::build(manager(), *game);
    }
    Mission& plot(int id) {
        for (auto& mission : manager().plot) {
            if (mission->id == id) return *mission;
        }
        // A missing id is reported as a test failure; the front mission is returned so the caller
        // still gets a reference.
        ADD_FAILURE() << "no plot mission " << id;
        return *manager().plot.front();
    }
    std::vector<int> activeIds() {
        std::vector<int> ids;
        // active holds indices into plot, not mission ids.
        for (int index : manager().active) ids.push_back(manager().plot[static_cast<size_t>(index)]->id);
        return ids;
    }
    // Runs the mission's success results on a game with no progress: what it grants and the
    // plot missions it activates.
    std::vector<int> succeed(int id) {
        // Progress is cleared first, so the ids returned are only those this mission's results
        // activate.
        manager().restorePlot({}, {});
        for (const auto& result : plot(id).successResults) result->execute(plot(id), *game);
        return activeIds();
    }
    std::vector<std::string> shipNames() {
        std::vector<std::string> names;
        // Starts at 1, leaving out the first ship in the scene.
        for (size_t i = 1; i < game->space->ships().size(); ++i)
            names.push_back(game->space->ships()[i]->name);
        return names;
    }
    void enter(int system) {
        game->moves.enterSystem(system);
        // Cleared after entering, so only ships placed by missions remain to be counted.
        game->space->clearSystem();
    }
};

TEST_F(PlotMissionsTest, TheStoryRunsFromTheWelcomeToTheEndOfThePlot) {
    struct Step {
        int id;
        const char* title;
        std::vector<int> activates;
        double credits;
        const char* rank;  // nullptr: unchanged
        const char* award;
    };
    // Each row is a plot mission in construction order, with what succeeding it gives: the
    // missions it activates in that order, the credits, the rank text and an award. 110, 120 and
    // 130 each activate two missions, one of them an INV mission.
    const Step story[] = {
        {90, "Starting message", {95}, 0, nullptr, nullptr},
        {95, "Meet Freedom Alliance Contact", {100}, 0, nullptr, nullptr},
        {100, "Deliver Plans", {105}, 5000, "Recruit Third Class", nullptr},
        {105, "Go to the Alexander system", {110}, 0, nullptr, nullptr},
        {110, "Free Robot", {111, 115}, 6000, "Recruit Second Class", nullptr},
        {111, "INV: Two ships come", {}, 0, nullptr, nullptr},
        {115, "Go to the Alexander system", {120}, 0, nullptr, nullptr},
        {120, "Drop Flyers", {121, 125}, 8000, "Recruit First Class", nullptr},
        {121, "INV: Muterran Ships come", {}, 0, nullptr, nullptr},
        {125, "Go to the Alexander system", {130}, 0, nullptr, "Custom Plastic Helmet"},
        {130, "Rescue Another Roboto", {131, 132}, 10000, "Ensign", nullptr},
        {131, "INV: Destroyable Roboto", {}, 0, nullptr, nullptr},
        {132, "Go to the Alexander system", {200}, 0, nullptr, "Freedom Alliance Membership"},
        {200, "Disable Captain Drask", {201, 300}, 15000, "Battle Ensign", "Medal of Valor"},
        {201, "INV: Two ships come", {202}, 0, nullptr, nullptr},
        {202, "INV: Drask's Escort leaves", {}, 0, nullptr, nullptr},
        {300, "INV: Placeholder", {}, 0, nullptr, nullptr},
    };
    ASSERT_EQ(manager().plot.size(), std::size(story)) << "the plot in construction order";
    // plotCount must equal kCount as well as the table's size.
    EXPECT_EQ(manager().plotCount(), plot_missions::kCount) << "the pilot file inspector's bound";
    for (size_t i = 0; i < std::size(story); ++i) {
        const Step& step = story[i];
        SCOPED_TRACE(step.id);
        EXPECT_EQ(manager().plot[i]->id, step.id);
        EXPECT_EQ(plot(step.id).title, step.title);
        // A sentinel rank and an empty award list let each row detect exactly what its success
        // results changed.
        game->pilot->rankText = "unchanged";
        game->pilot->awards.clear();
        const double credits = game->pilot->credits;
        EXPECT_EQ(succeed(step.id), step.activates);
        EXPECT_DOUBLE_EQ(game->pilot->credits - credits, step.credits);
        EXPECT_EQ(game->pilot->rankText, step.rank ? step.rank : "unchanged");
        if (step.award) {
            ASSERT_EQ(game->pilot->awards.size(), 1u);
            EXPECT_EQ(game->pilot->awards[0]->name, step.award);
            // The award's picture must exist as a file under the game's art path.
            EXPECT_TRUE(std::filesystem::is_regular_file(game->paths.art(game->pilot->awards[0]->picture)));
        } else {
            EXPECT_TRUE(game->pilot->awards.empty());
        }
    }
}

TEST_F(PlotMissionsTest, EveryDialogueShowsAPictureAndLeadsOnlyWithinItsGroup) {
    // Dialogues are counted across every start and completion group of every plot mission.
    int dialogues = 0;
    for (const auto& mission : manager().plot) {
        for (const DialogueGroup* group :
             {mission->startDialogues.get(), mission->completionDialogues.get()}) {
            if (!group) continue;
            for (const auto& dialogue : group->dialogues) {
                SCOPED_TRACE(std::to_string(mission->id) + ": " + dialogue->text);
                ++dialogues;
                EXPECT_TRUE(dialogue->type == 0 || dialogue->type == 1);
                EXPECT_TRUE(std::filesystem::is_regular_file(dialogue->picture)) << dialogue->picture;
                EXPECT_FALSE(dialogue->text.empty());
                ASSERT_FALSE(dialogue->buttons.empty());
                for (const auto& button : dialogue->buttons) {
                    EXPECT_FALSE(button->label.empty());
                    // A button either moves on to the next dialogue or jumps to an index inside
                    // its own group.
                    EXPECT_TRUE(button->target == DialogueButton::kNext ||
                                (button->target >= 0 && button->target < group->size()))
                        << button->label << " -> " << button->target;
                }
            }
        }
    }
    // Pinning the total makes an added or lost dialogue fail the test.
    EXPECT_EQ(dialogues, 28);
}

// Texts the player reads word for word, where a slip would show.
TEST_F(PlotMissionsTest, TheHelmetQuestionAndThePatrolSpeakAsWritten) {
    const DialogueGroup& helmet = *plot(120).startDialogues;
    // The helmet question opens mission 120: Yes goes to dialogue 1, No goes to dialogue 2, and
    // dialogue 1 then jumps to 3.
    ASSERT_EQ(helmet.size(), 4);
    const auto& answers = helmet.dialogues[0]->buttons;
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]->label, "Yes");
    EXPECT_EQ(answers[0]->target, 1);
    EXPECT_EQ(answers[1]->label, "No");
    EXPECT_EQ(answers[1]->target, 2);
    EXPECT_EQ(helmet.dialogues[1]->buttons[0]->target, 3) << "a yes skips the second reply";

    const DialogueGroup& patrol = *plot(121).startDialogues;
    // Each patrol line with the button labels it offers, compared word for word.
    const std::pair<const char*, std::vector<std::string>> lines[] = {
        {"Halt! What did you just drop into the atmosphere?", {"Nothing..."}},
        {"What do you mean nothing!?! I saw it with my very own eyes... Well, one of them is my own eye. I "
         "lost "
         "the other eye in a freak laser fight accident. In any case, I saw you dropping something into the "
         "atmosphere! You are a member of that blasted Freedom Alliance aren't you!?!",
         {"No...", "That's right!"}},
        {"You're going down!", {"See ya!"}},
    };
    ASSERT_EQ(patrol.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Dialogue& dialogue = *patrol.dialogues[static_cast<size_t>(i)];
        EXPECT_EQ(dialogue.caption, "Muterran Patrol");
        EXPECT_EQ(dialogue.text, lines[i].first);
        std::vector<std::string> labels;
        for (const auto& button : dialogue.buttons) {
            labels.push_back(button->label);
            EXPECT_EQ(button->target, DialogueButton::kNext);
        }
        EXPECT_EQ(labels, lines[i].second);
    }
}

// Each scene puts its characters into space under the names their dialogues carry.
TEST_F(PlotMissionsTest, EachSceneFliesItsCharactersUnderTheirCaptions) {
    // Each scene is a plot mission activated in a system, with the names of the ships expected
    // there in scene order.
    const struct {
        int id;
        int system;
        std::vector<std::string> ships;
        const DialogueGroup* group;  // whose first caption names the first ship
    } scenes[] = {
        {110, kJasencor, {"Unit K-7"}, plot(110).completionDialogues.get()},
        {130, kAlexander, {"Jax Brennan"}, plot(130).startDialogues.get()},
        {130, kRosaka, {"Standard Fighter", "Jax Brennan"}, nullptr},
        {200, kAlavin, {"Captain Drask"}, plot(200).completionDialogues.get()},
    };
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.id);
        enter(scene.system);
        // Progress is cleared so that only this scene's mission is active and placing ships.
        manager().restorePlot({}, {});
        manager().activate(scene.id);
        EXPECT_EQ(shipNames(), scene.ships);
        if (scene.group) {
            EXPECT_EQ(scene.group->dialogues[0]->caption, scene.ships[0]);
        }
        // Activation may queue dialogues; they are dropped before the next scene.
        game->dialogues->reset();
    }
    // The Rosaka scene has no group in its row, but its first ship's name is the caption of
    // mission 130's second completion dialogue.
    const Dialogue& roboto = *plot(130).completionDialogues->dialogues[1];
    EXPECT_EQ(roboto.caption, "Standard Fighter");
}

TEST_F(PlotMissionsTest, TheStrandedRobotWaitsDisabledUntilThePlayerComesClose) {
    enter(kJasencor);
    manager().activate(110);
    game->dialogues->reset();
    Ship& robot = *game->space->ships()[1];
    // One step of the robot's own flight leaves it disabled.
    robot.step(*game);
    EXPECT_TRUE(robot.disabled);
    // At 130 away the mission stays active; at 120 it completes, so the reach lies between those
    // distances.
    player().x = robot.x + 130;
    player().y = robot.y;
    manager().stepAll();
    EXPECT_EQ(activeIds(), (std::vector<int>{110}));
    player().x = robot.x + 120;
    manager().stepAll();
    // Completion leaves 115 and 111 active in that order, the robot at half integrity, and two
    // ships of mission 111 in the scene.
    EXPECT_EQ(activeIds(), (std::vector<int>{115, 111}));
    EXPECT_DOUBLE_EQ(robot.integrity(), 0.5);
    EXPECT_EQ(std::count_if(game->space->ships().begin(), game->space->ships().end(),
                            [](const auto& ship) { return ship->mission.owner == 111; }),
              2)
        << "the pirate ambush leapt in";
}

TEST_F(PlotMissionsTest, DroppingTheFlyersBringsThePatrolAndTheWayBackInOneFrame) {
    const Planet& prime = *game->galaxy->current().planets[0];
    manager().activate(120);
    game->dialogues->reset();
    // 70 from the planet is too far; 60, below, is close enough to drop the flyers.
    player().x = prime.x + 70;
    player().y = prime.y;
    manager().stepAll();
    EXPECT_EQ(activeIds(), (std::vector<int>{120}));

    player().x = prime.x + 60;
    manager().stepAll();
    EXPECT_EQ(activeIds(), (std::vector<int>{125, 121}));
    ASSERT_TRUE(game->dialogues->isShowing());
    EXPECT_EQ(game->dialogues->current()->text, "Releasing main cargo hatch...");
    // The hatch message shows first, with two groups queued behind it.
    EXPECT_EQ(game->dialogues->queuedGroups(), 2) << "the patrol's words follow";
    EXPECT_EQ(shipNames(), std::vector<std::string>(4, "Pirate Patrol"));

    // The patrol gone, the next step ends its mission.
    while (game->space->ships().size() > 1) game->space->removeShip(game->space->ships().back().get());
    manager().stepAll();
    EXPECT_EQ(activeIds(), (std::vector<int>{125}));
}

TEST_F(PlotMissionsTest, CassidariusRefusesLandingFromTheFlyersUntilThePatrolIsLeftBehind) {
    const struct {
        std::vector<int> active;
        int system;
        bool mayLand;
    } cases[] = {
        {{120}, kStartSystem, false},
        {{120}, kAlexander, true},
        {{125, 121}, kStartSystem, false},
        {{125}, kStartSystem, true},
    };
    for (const auto& c : cases) {
        // restorePlot takes plot indices, so each active id is mapped to its place in the plot.
        std::vector<int> indices;
        for (int id : c.active) {
            for (size_t i = 0; i < manager().plot.size(); ++i) {
                if (manager().plot[i]->id == id) indices.push_back(static_cast<int>(i));
            }
        }
        manager().restorePlot(indices, {});
        game->galaxy->currentSystem = c.system;
        // With 120 active, landing is refused in the start system but allowed in Alexander. With
        // 125 and 121 active it is still refused. With 125 alone it is allowed again.
        EXPECT_EQ(manager().allowsLanding(), c.mayLand) << c.system << " " << c.active.size();
    }
}

}  // namespace
}  // namespace vantrell
