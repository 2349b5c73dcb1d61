/*
 * Checks that the ship, weapon, pilot roster and government tables agree with one another. Every
 * index one table stores must land inside the table it names, and the counts and chosen positions
 * other data relies on must stay fixed. Each picture the catalogues name must exist and be big
 * enough for its frames, and loaded sprites must carry collision masks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "catalog/ShipCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "flight/PilotRoster.h"
#include "galaxy/Governments.h"
#include "media/Picture.h"

namespace vantrell {
namespace {

// The catalogues point into each other by position; these are the links that must survive
// any edit to a table.
class CatalogueLinksTest : public CatalogFixture {
protected:
    // The base SetUp creates the headless window first, because the catalogues load pictures when
    // they are built.
    void SetUp() override {
        CatalogFixture::SetUp();
        ships = std::make_unique<ShipCatalog>(kit, paths);
        weapons = std::make_unique<WeaponCatalog>(kit, paths);
        // The roster is sized from the weapon and government counts, so the weapon catalogue must
        // already exist.
        roster = std::make_unique<PilotRoster>(weapons->count(), governments.count());
    }

    Governments governments;
    std::unique_ptr<ShipCatalog> ships;
    std::unique_ptr<WeaponCatalog> weapons;
    std::unique_ptr<PilotRoster> roster;
};

TEST_F(CatalogueLinksTest, EveryReferenceLandsInsideItsCatalogue) {
    for (int i = 0; i < ships->count(); ++i)
        EXPECT_TRUE(governments.valid(ships->shipClass(i).government)) << "class " << i;
    for (int i = 0; i < roster->templateCount(); ++i) {
        const PilotTemplate& t = roster->pilotTemplate(i);
        EXPECT_TRUE(ships->valid(t.shipClass)) << "template " << i;
        EXPECT_TRUE(governments.valid(t.government)) << "template " << i;
        // A template holds one fitted count per weapon type, indexed by weapon number.
        EXPECT_EQ(static_cast<int>(t.weapons.size()), weapons->count()) << "template " << i;
    }
    for (int i = 0; i < roster->namedPilotCount(); ++i)
        EXPECT_TRUE(roster->validTemplate(roster->namedPilot(i).pilotTemplate)) << "named pilot " << i;
    for (int i = 0; i < roster->fleetCount(); ++i)
        for (int m : roster->fleet(i).members) EXPECT_TRUE(roster->validTemplate(m)) << "fleet " << i;
    for (int i = 0; i < roster->pirateFleetCount(); ++i)
        for (int m : roster->pirateFleet(i).members)
            EXPECT_TRUE(roster->validTemplate(m)) << "pirate fleet " << i;
}

// Pilot files, templates and the plot name these by number.
TEST_F(CatalogueLinksTest, PositionsOthersRelyOn) {
    EXPECT_EQ(ships->count(), 30);
    EXPECT_EQ(weapons->count(), 27);
    EXPECT_EQ(roster->templateCount(), 69);
    EXPECT_EQ(roster->namedPilotCount(), 60);
    EXPECT_EQ(roster->fleetCount(), 24);
    EXPECT_EQ(roster->pirateFleetCount(), 11);
    EXPECT_EQ(governments.count(), 5);

    struct Case {
        int shipClass;
        const char* name;
    };
    // These are spot checks by index: moving a class within the table changes the name found at
    // that position and fails here.
    const Case classes[] = {
        {4, "Personal Shuttle"}, {17, "Red Slime"}, {24, "The Creator"}, {25, "Drill"}, {29, "Space Car"}};
    for (const Case& c : classes) EXPECT_EQ(ships->shipClass(c.shipClass).name, c.name);

    // A template's ship class must agree with what its name promises.
    struct TemplateCase {
        int pilotTemplate;
        const char* name;
    };
    const TemplateCase templates[] = {{0, "Personal Shuttle"},  {22, "Kermodeon Fighter"},
                                      {42, "Roboto Destroyer"}, {58, "Red Slime"},
                                      {63, "The Creator"},      {64, "Drill"}};
    for (const TemplateCase& c : templates)
        EXPECT_EQ(ships->shipClass(roster->pilotTemplate(c.pilotTemplate).shipClass).name, c.name);

    // The monsters fire their own shots, fitted by weapon number.
    const TemplateCase monsterShots[] = {
        {56, "Green Slime"}, {58, "Red Slime"}, {59, "Purple Slime"}, {63, "Blue Sphere"}};
    // A weapon counts as fitted when its entry is above zero. Each monster template must fit
    // exactly the one named shot and nothing else.
    for (const TemplateCase& c : monsterShots) {
        const std::vector<int>& fitted = roster->pilotTemplate(c.pilotTemplate).weapons;
        std::vector<std::string> names;
        for (int w = 0; w < weapons->count(); ++w)
            if (fitted[w] > 0) names.push_back(weapons->weapon(w).name);
        EXPECT_EQ(names, std::vector<std::string>{c.name}) << "template " << c.pilotTemplate;
    }
}

// Every picture a catalogue names is in the built application folder and is big enough for the
// frame layout the catalogue reads it with.
TEST_F(CatalogueLinksTest, EveryCataloguePictureExistsAndHoldsItsFrames) {
    struct Sheet {
        std::string file;
        int frameWidth, frameHeight, frames;
    };
    std::vector<Sheet> sheets;
    for (int i = 0; i < ships->count(); ++i) {
        const ShipClass& c = ships->shipClass(i);
        sheets.push_back({c.spinSheetFile, c.frameWidth, c.frameHeight, c.frameCount});
        // Shop pictures are checked as one 1 by 1 frame, so only their existence and loading
        // matter. Target pictures must hold one 96 by 96 frame.
        sheets.push_back({c.shopPictureFile, 1, 1, 1});
        if (!c.targetPictureFile.empty()) sheets.push_back({c.targetPictureFile, 96, 96, 1});
        for (const ShipPartTemplate& p : c.parts)
            sheets.push_back({p.pictureFile, p.width, p.height, p.frameCount});
    }
    for (int i = 0; i < weapons->count(); ++i) {
        const WeaponType& w = weapons->weapon(i);
        sheets.push_back({w.spriteFile, w.frameWidth, w.frameHeight, w.spriteFrameCount()});
        sheets.push_back({w.shopPictureFile, 1, 1, 1});
    }
    for (const Sheet& s : sheets) {
        const std::string path = paths.art(s.file);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        Picture picture(kit);
        ASSERT_TRUE(picture.load(path)) << path;
        // Integer division counts only whole frames. A 100 by 64 sheet with 32 by 32 frames gives
        // 3 columns and 2 rows, so it holds 6 frames.
        const int columns = picture.width() / s.frameWidth;
        const int rows = picture.height() / s.frameHeight;
        EXPECT_GE(columns * rows, s.frames)
            << s.file << " is " << picture.width() << " x " << picture.height();
    }
}

TEST_F(CatalogueLinksTest, LoadedSheetsCarryTheirHitMasks) {
    for (int i = 0; i < ships->count(); ++i) {
        // Each class is claimed before its masks are read and released afterwards, so classes that
        // are not preloaded load just for this check.
        ships->acquirePictures(i);
        const ShipClass& c = ships->shipClass(i);
        EXPECT_FALSE(c.spinSprite->collisionMask().empty()) << c.name;
        for (const ShipPartTemplate& p : c.parts)
            EXPECT_FALSE(p.strip->collisionMask().empty()) << p.pictureFile;
        ships->releasePictures(i);
    }
    for (int i = 0; i < weapons->count(); ++i)
        EXPECT_FALSE(weapons->weapon(i).sprite->collisionMask().empty()) << weapons->weapon(i).name;
}

}  // namespace
}  // namespace vantrell
