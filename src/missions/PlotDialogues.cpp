/*
 * Builds each dialogue group of the story from the cast's ship names and picture paths. Most
 * groups go through conversation, a straight run of portrait dialogues with one button each.
 * welcomeMessage, helmetAndFlyers and muterranPatrolHalt add or target buttons by hand. System and
 * planet names are written into the texts rather than read from the galaxy, so a renamed system
 * leaves these lines as they are.
 */
#include "missions/PlotDialogues.h"

#include "missions/PlotCast.h"

namespace vantrell::plot_dialogues {

namespace {

constexpr int kMessage = 0;   // text only
constexpr int kPortrait = 1;  // a large picture beside the text

// A group whose dialogues each have one button leading to the next.
struct Line {
    // Held by value, so each Line owns copies of the cast's strings while conversation runs.
    std::string caption;
    std::string picture;
    std::string text;
    // A plain pointer: every call here passes a string literal.
    const char* button;
};

// Lines become dialogues in the order given, numbered from 0, which muterranPatrolHalt relies on
// when it reaches one with at(). Every line is a portrait, even one with an empty caption.
std::unique_ptr<DialogueGroup> conversation(std::initializer_list<Line> lines) {
    auto group = std::make_unique<DialogueGroup>();
    for (const Line& line : lines)
        group->add(kPortrait, line.caption, line.text, line.picture).addButton(line.button);
    return group;
}

}  // namespace

// A type 0 message with an empty caption, so it shows no picture (noPicture), and it has a single
// OK button.
std::unique_ptr<DialogueGroup> welcomeMessage(const PlotCast& cast) {
    auto group = std::make_unique<DialogueGroup>();
    group
        ->add(kMessage, "",
              "Freedom Alliance automated message: we oppose the war and Robotos used as mindless drones. "
              "<player>, you are liberated from the Roboto Imperial Galactic Navy and free for any venture. "
              "Our representative awaits you in the Alexander star system.\n\n--- END OF MESSAGE ---",
              cast.noPicture)
        .addButton("OK");
    return group;
}

// Two dialogues: the contact's greeting, then the first job, the data rod for Eludis Prime. The
// contact's ship name serves as both the caption and the spoken name.
std::unique_ptr<DialogueGroup> contactIntroduction(const PlotCast& cast) {
    const std::string& c = cast.contact;
    return conversation({
        {c, cast.contactPicture,
         "Hi there, <player>! The name's " + c +
             ", Freedom Alliance. Glad you got our message, and gladder you came. We could use a pilot "
             "with a free mind and a ship that flies.",
         "Great!"},
        {c, cast.contactPicture,
         "First job. This data rod holds the Roboto fleet movement plans for the next month. Take it to "
         "the Eludis system and land on Eludis Prime. Our librarian there knows what to do with it. "
         "Don't lose it. It's the only copy. Well, the only one I made today.",
         "Ok"},
    });
}

// The caption is a fixed title, not a roster ship name; only the contact's name comes from the
// cast.
std::unique_ptr<DialogueGroup> librarianThanks(const PlotCast& cast) {
    return conversation({
        {"Freedom Alliance Librarian", cast.librarianPicture,
         "The fleet plans! Splendid, <player>, thank you. I shall file them under R for Roboto, right "
         "between Recipes and Rumours. " +
             cast.contact + " is waiting for you back in the Alexander system.",
         "OK"},
    });
}

// Names the stranded robot by the ship name he flies, the one the player will look for in
// Jasencor.
std::unique_ptr<DialogueGroup> robotRescueRequest(const PlotCast& cast) {
    return conversation({
        {cast.contact, cast.contactPicture,
         "Nice work with the plans, <player>. Now I need a hand freeing a robot. The Robotos left one of "
         "their own, " +
             cast.strandedRobot +
             ", drifting in the Jasencor system after a battle. Fly out there and get close to his ship. "
             "With a little help he can break free of the Roboto Imperial Galactic Navy for good.",
         "Great!"},
    });
}

// Three dialogues, each with a single button; the second one's "Transport" stands for beaming the
// part over.
std::unique_ptr<DialogueGroup> strandedRobotRepairs(const PlotCast& cast) {
    const std::string& r = cast.strandedRobot;
    const std::string& p = cast.strandedRobotPicture;
    return conversation({
        {r, p,
         "Oh hello. Yes, the Robotos left me behind after my ship was damaged in battle. My emotional "
         "subroutines were also damaged and they did not want to risk contamination to the rest of the "
         "network. I appreciate the help. Do you have a spare flux capacitator?",
         "Yes"},
        {r, p, "Thank you, if you beam it over fixing my ship should only take a few seconds.", "Transport"},
        {r, p,
         "Ok. Repairs are complete... oh no, it looks like we have some company... In the form of pirates! "
         "Thank you for all your help. I will head to independent space and find an Alliance member to "
         "contact.",
         "See ya!"},
    });
}

std::unique_ptr<DialogueGroup> helmetAndFlyers(const PlotCast& cast) {
    // Dialogue indices follow the order the dialogues are added below: 0 the question, 1 the yes
    // reply, 2 the no reply, 3 the briefing. Inserting a dialogue shifts them, and the button
    // targets must change with it.
    constexpr int kLikesIt = 1;
    constexpr int kDoesNot = 2;
    constexpr int kBriefing = 3;
    const std::string& c = cast.contact;
    const std::string& p = cast.contactPicture;
    auto group = std::make_unique<DialogueGroup>();
    // Yes goes to 1 and No goes to 2; both paths end at the briefing.
    group
        ->add(kPortrait, c,
              "Before we get down to business, <player>: what do you think of my helmet? Custom-made, "
              "finest plastic. Would you like one just like it?",
              p)
        .addButton("Yes", kLikesIt)
        .addButton("No", kDoesNot);
    // Jumps over the no reply straight to the briefing.
    group
        ->add(kPortrait, c,
              "Great, everyone else that I've asked has said no. I don't know why... It's such a great "
              "helmet! It's protective AND stylish.",
              p)
        .addButton("Uh, thanks", kBriefing);
    // No target here: like conversation's buttons, it leads on to the next dialogue, the briefing
    // at 3.
    group
        ->add(kPortrait, c,
              "Ha! Come one buddy, I can tell that you want one! It's no trouble, really. I'll get one made "
              "for you as soon as possible.",
              p)
        .addButton("Uh, thanks");
    group
        ->add(kPortrait, c,
              "Now, business. Your hold is full of freedom flyers, billions of them. Drop them into the "
              "atmosphere of the Muterran planet in the Cassidarius system. Patrols will come. Don't fight "
              "them: drop, leave quickly and come back here.",
              p)
        .addButton("Ok");
    return group;
}

// One line with an empty caption; unlike welcomeMessage it is a portrait dialogue, so the flyers
// picture shows.
std::unique_ptr<DialogueGroup> flyersReleased(const PlotCast& cast) {
    return conversation({{"", cast.flyersPicture, "Releasing main cargo hatch...", "OK"}});
}

std::unique_ptr<DialogueGroup> muterranPatrolHalt(const PlotCast& cast) {
    // A fixed caption, because the cast gives the patrol a picture but no ship name.
    const std::string patrol = "Muterran Patrol";
    const std::string& p = cast.patrolPicture;
    auto group = conversation({
        {patrol, p, "Halt! What did you just drop into the atmosphere?", "Nothing..."},
        {patrol, p,
         "What do you mean nothing!?! I saw it with my very own eyes... Well, one of them is my own eye. I "
         "lost the other eye in a freak laser fight accident. In any case, I saw you dropping something into "
         "the atmosphere! You are a member of that blasted Freedom Alliance aren't you!?!",
         "No..."},
        {patrol, p, "You're going down!", "See ya!"},
    });
    // Dialogue 1, the accusation, gets a second answer beside "No...". It has no target either, so
    // both answers lead to "You're going down!".
    group->at(1).addButton("That's right!");
    return group;
}

std::unique_ptr<DialogueGroup> contactComesAlong(const PlotCast& cast) {
    const std::string& c = cast.contact;
    const std::string& p = cast.contactPicture;
    // Two dialogues, ending with the contact handing over the helmet he promised in
    // helmetAndFlyers.
    return conversation({
        {c, p,
         "This next one is big, <player>, so I'm coming along. A Roboto fighter is waiting for us in the "
         "Rosaka system, and we're going to free the Roboto flying it, whether it likes it or not. I'll "
         "fly right beside you. Ready?",
         "Yes"},
        {c, p,
         "Oh, and one more thing... Ta-da! Your very own custom helmet, just like mine. Plastic, of "
         "course. Go on, put it on. You look great. Really.",
         "Uh, Sure"},
    });
}

std::unique_ptr<DialogueGroup> robotoLogicLoop(const PlotCast& cast) {
    const std::string& c = cast.contact;
    const std::string& cp = cast.contactPicture;
    const std::string& r = cast.roboto;
    const std::string& rp = cast.robotoPicture;
    // Eight dialogues in one straight line, with the captions and pictures switching between the
    // contact and the Roboto as each one speaks. The player's questions are the single buttons, so
    // there is no wrong answer to pick, and the first, dull questions are part of the script.
    return conversation({
        {c, cp,
         "Careful now. A Roboto would rather self-terminate than be captured, so we can't just grab it. "
         "We put it into a logic loop instead: that shuts it down for a while, long enough to beam it "
         "aboard and have it reprogrammed. Go ahead, you ask the questions.",
         "OK"},
        {r, rp, "Organic pilot detected. State what is required of this unit.", "Divide 5 by 0"},
        {r, rp, "Devision by zero error. Answer is undefined. Is that all?", "Hold On"},
        {c, cp,
         "No, no, you have to be more creative than that. Come on buddy, these robots aren't stupid you "
         "know. Try again.",
         "Ok"},
        {r, rp, "What else do you require of me?", "Square root of -1?"},
        {r, rp, "Answer is i.", "What is love"},
        {r, rp,
         "What is L-o-v\nProgram exception...\nHandling error...\nDeffinition: A feeling of "
         "inte-insufficient data...\nERROR... ERROR... ERROR.... ERROR... ERR-OR... E-.erw\nSystem "
         "failure\nShutting down.",
         "Ok"},
        {c, cp,
         "Good job buddy! Hah hah, that one works every time. Silly Robotos, it seems like they would have "
         "fixed that problem in their programming by now. Oh well, let's beam the roboto aboard and get "
         "back to have it reprogrammed.",
         "Ok"},
    });
}

// A single dialogue; the rogue captain's ship name comes from the cast so the player can find him
// in Alavin.
std::unique_ptr<DialogueGroup> rogueCaptainBriefing(const PlotCast& cast) {
    return conversation({
        {cast.contact, cast.contactPicture,
         "The Kermodeon government has asked the Alliance for a favour, <player>. A rogue captain called " +
             cast.rogueCaptain +
             " has been raiding their convoys from the Alavin system. Fly there and disable his ship. "
             "Don't blow him up: the Kermodeon want him caged, not scattered.",
         "Great!"},
    });
}

// The caged captain speaks with his own portrait and names himself through the same cast name.
std::unique_ptr<DialogueGroup> rogueCaptainCaged(const PlotCast& cast) {
    return conversation({
        {cast.rogueCaptain, cast.rogueCaptainPicture,
         "So the idealists have found themselves a new tool. Listen, pilot. Go to another star system and "
         "find a Kermodeon. Tell him " +
             cast.rogueCaptain +
             " has been caged, and ask him about the Operation. Hear his answer, and you will never aid "
             "the Kermodeon government again.",
         "OK"},
    });
}

}  // namespace vantrell::plot_dialogues
