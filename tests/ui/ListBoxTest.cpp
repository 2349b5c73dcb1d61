/*
 * Tests ListBox selection, scrolling, key repeat, row removal, clicking and drawing, then
 * ScrollBar on its own. Lists are driven with press, which holds a key for one frame and releases
 * it in the next, calling update after each so the list sees both edges. Drawing is checked by
 * saving a screenshot through the kit and reading its pixels back. ScrollBar cases build a fresh
 * bar with a 100-pixel track and 50 visible, set total and position, and compare thumb edges, end
 * flag and state.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "media/Font.h"
#include "ui/ListBox.h"
#include "ui/ScrollBar.h"

namespace vantrell {
namespace {

constexpr int kUpArrow = 136;
constexpr int kDownArrow = 137;

class ListBoxTest : public UiFixture {
protected:
    // A list of 200 x 136 at (50, 60); with the 13-pixel small font and the text kept three
    // pixels inside the frame at the top and the bottom, that is 10 visible rows.
    std::unique_ptr<ListBox> makeList(int rows) {
        auto list = std::make_unique<ListBox>(*game, 200, 136, 50, 60, 0, 0, game->fonts->smallFont, 100);
        for (int i = 0; i < rows; ++i) list->addRow("Row " + std::to_string(i), std::to_string(i), "");
        return list;
    }
    // Input at the fixture's mouse position with all three flags false; the click test passes true
    // flags instead.
    PointerInput pointer() const { return PointerInput{game->mouse.x, game->mouse.y, false, false, false}; }
    void press(int code, ListBox& list) {
        holdKey(code, true);
        frame();
        list.update(pointer());
        holdKey(code, false);
        frame();
        list.update(pointer());
    }
};

// Which columns of a list's first row (its 13-pixel band at y = 63, below the inset) are lit, for a list
// at (50, 60) holding only that row, drawn on a black screen.
std::vector<bool> litColumns(Game& game, HeadlessKit& kit, const std::string& path, const std::string& name,
                             const std::string& second, const std::string& third) {
    ListBox list(game, 200, 130, 50, 60, 0, 0, game.fonts->smallFont, 100);
    list.addRow(name, second, third);
    game.canvas->clearScreen(colourBlack);
    list.draw();
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    std::vector<bool> lit(800, false);
    // If the screenshot cannot be saved or read back, every column is returned unlit.
    if (!kit.saveScreenshot(path) || !kit.loadPixels(path, pixels, width, height)) return lit;
    // Rows 65 to 75 and columns 51 to 249 lie within the row's band and the list's width; a column
    // is lit when any of those pixels has a non-zero colour, alpha masked off.
    for (int y = 65; y < 76; ++y) {
        for (int x = 51; x < 250; ++x)
            lit[static_cast<size_t>(x)] =
                lit[static_cast<size_t>(x)] || (pixels[static_cast<size_t>(y * width + x)] & 0xFFFFFF) != 0;
    }
    return lit;
}

TEST_F(ListBoxTest, ALongNameStopsASpaceShortOfTheNextTextOnItsRow) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "list.png").string();
    Font& font = game->fonts->smallFont;
    const std::string name = "Wuwuwuwu Intergalactic Weapons Corporation";
    struct Case {
        const char* second;
        const char* third;
    };
    // One case puts a figure in the second column, the other in the third, with the long name in
    // the first.
    for (const Case c : {Case{"1234", ""}, Case{"", "99,999"}}) {
        // Drawn with an empty name, the first lit column marks where the figure starts.
        const std::vector<bool> figure = litColumns(*game, kit, path, "", c.second, c.third);
        const int figureStart =
            static_cast<int>(std::find(figure.begin(), figure.end(), true) - figure.begin());
        const std::vector<bool> row = litColumns(*game, kit, path, name, c.second, c.third);
        // The gap is one space of the small font, the font the drawn list uses.
        const int gap = font.charWidth(' ');
        const auto before = row.begin() + figureStart;
        // No column within one space before the figure may be lit.
        EXPECT_EQ(std::find(before - gap, before, true), before)
            << c.second << c.third << ": a space before the figure";
        // Some column between three spaces and one space before the figure must be lit, so the
        // name is cut close to the figure and not far short of it.
        EXPECT_NE(std::find(before - 3 * gap, before - gap, true), before - gap)
            << c.second << c.third << ": the name runs up to the cut";
    }
}

TEST_F(ListBoxTest, ArrowKeysOnAnEmptyListSelectNothing) {
    auto list = makeList(0);
    for (const int key : {kUpArrow, kDownArrow}) {
        press(key, *list);
        EXPECT_EQ(list->selectedRow(), ListBox::kNoRow) << key;
    }
    // An empty list's scroll bar is disabled, and drawing the empty list must still run.
    EXPECT_EQ(list->scrollBar().state(), ScrollBar::Disabled);
    list->draw();
}

TEST_F(ListBoxTest, ArrowKeysStepTheSelectionAndKeepItInView) {
    auto list = makeList(30);
    press(kUpArrow, *list);
    EXPECT_EQ(list->selectedRow(), 29);  // from no selection, Up picks the last row
    // 30 rows less the 10 visible gives 20, making row 29 the last one shown.
    EXPECT_EQ(list->firstVisible(), 20);
    press(kDownArrow, *list);
    EXPECT_EQ(list->selectedRow(), 29);  // already last
    list->select(0);
    press(kUpArrow, *list);
    EXPECT_EQ(list->selectedRow(), 0);
    // Up at row 0 stays there, and select(0) has already scrolled the view to the top.
    EXPECT_EQ(list->firstVisible(), 0);
}

TEST_F(ListBoxTest, SelectingARowOutOfViewScrollsToIt) {
    auto list = makeList(30);
    list->select(25);
    EXPECT_EQ(list->firstVisible(), 16);  // ten rows shown, the last of them 25
    list->select(3);
    // Selecting a row above the view scrolls so that row is the first shown.
    EXPECT_EQ(list->firstVisible(), 3);
    list->select(ListBox::kNoRow);
    // Clearing the selection leaves the scroll where it was.
    EXPECT_EQ(list->firstVisible(), 3);
}

TEST_F(ListBoxTest, HeldDownArrowStepsOnceThenRepeatsAfterHalfASecond) {
    auto list = makeList(30);
    list->select(0);
    frame();
    // A frame with no key held, so the press below is seen as new.
    list->update(pointer());
    holdKey(kDownArrow, true);
    frame();
    const double pressedAt = clock();
    list->update(pointer());
    // The first step comes in the very frame of the press.
    EXPECT_EQ(list->selectedRow(), 1);
    while (clock() - pressedAt < 500.0) {
        frame();
        list->update(pointer());
    }
    EXPECT_EQ(list->selectedRow(), 1);
    while (clock() - pressedAt < 1500.0) {
        frame();
        list->update(pointer());
    }
    // From row 1 the bounds allow 9 or 10 repeats in the second after the half-second delay.
    EXPECT_GE(list->selectedRow(), 10);
    EXPECT_LE(list->selectedRow(), 11);
}

struct RemoveCase {
    const char* what;
    int rows;
    int selected;
    int removed;
    int expectedSelection;
};

TEST_F(ListBoxTest, RemovingRowsKeepsTheSelectionOnARealRow) {
    // Each case expects the selection to name a row that still exists: removing the selected last
    // row moves it to the new last, removing the only row clears it, a removed middle selection
    // stays on the index the next row now holds, and an index outside the list changes nothing.
    const RemoveCase cases[] = {
        {"selected last row", 3, 2, 2, 1},
        {"only row", 1, 0, 0, ListBox::kNoRow},
        {"selected middle row", 3, 1, 1, 1},
        {"earlier row under a selected last row", 3, 2, 0, 1},
        {"no selection", 3, ListBox::kNoRow, 0, ListBox::kNoRow},
        {"outside the list", 3, 1, 7, 1},
    };
    for (const RemoveCase& c : cases) {
        auto list = makeList(c.rows);
        list->select(c.selected);
        list->removeRow(c.removed);
        EXPECT_EQ(list->selectedRow(), c.expectedSelection) << c.what;
        EXPECT_LT(list->selectedRow(), list->rowCount()) << c.what;
    }
}

TEST_F(ListBoxTest, EmptiedListDisablesItsScrollBar) {
    auto list = makeList(1);
    list->select(0);
    list->removeRow(0);
    // Emptying the list passes a total of 0 to its scroll bar.
    EXPECT_EQ(list->scrollBar().total(), 0);
    EXPECT_EQ(list->scrollBar().state(), ScrollBar::Disabled);
}

TEST_F(ListBoxTest, ClickPicksTheRowUnderThePointerCountingScrolledRows) {
    auto list = makeList(30);
    list->select(29);
    press(kDownArrow, *list);           // brings the end into view: first visible row 20
    const int y = 60 + 3 + 2 * 13 + 5;  // the third row shown, below the top inset
    list->update(PointerInput{120, y, true, false, true});
    // With row 20 first shown, the third shown row is 22, so the click counts the rows scrolled
    // out of view, and selectionChanged reports the change.
    EXPECT_EQ(list->selectedRow(), 22);
    EXPECT_TRUE(list->selectionChanged());
}

struct SelectCase {
    int index;
    int expected;
};

TEST_F(ListBoxTest, SelectAndSetRowIgnoreIndicesOutsideTheList) {
    auto list = makeList(3);
    // Indices past the end or below -1 are ignored, while -1 clears the selection.
    const SelectCase cases[] = {{2, 2}, {3, 2}, {-2, 2}, {-1, -1}, {0, 0}};
    for (const SelectCase& c : cases) {
        list->select(c.index);
        EXPECT_EQ(list->selectedRow(), c.expected) << c.index;
    }
    // A three-row list has no row 3, so this setRow changes nothing and adds no row.
    list->setRow(3, "x", "y", "z");
    list->setRow(1, "Ore", "12", "40");
    EXPECT_EQ(list->column(0, 1), "Ore");
    EXPECT_EQ(list->column(2, 1), "40");
    EXPECT_EQ(list->rowCount(), 3);
}

class ScrollBarTest : public UiFixture {
protected:
    // Track from y 100 to 200 at x 10..25, 50 pixels visible.
    ScrollBar bar() { return ScrollBar(*game, 10, 100, 15, 100, 0, 0, 50); }
};

struct ThumbCase {
    int total;
    int position;
    int thumbTop;
    int thumbBottom;
    bool atEnd;
    int state;
};

TEST_F(ScrollBarTest, ThumbFollowsThePositionAndStopsAtTheTrackEnd) {
    // The thumb is 50 visible over 200 total times the 100-pixel track, 25 long; its top is 100
    // plus position over total times 100, so 50 gives 125. Positions past 150, total less visible,
    // hold the thumb at the track's end and set atEnd.
    const ThumbCase cases[] = {
        {200, 0, 100, 125, false, ScrollBar::Normal},   {200, 50, 125, 150, false, ScrollBar::Normal},
        {200, 1, 101, 126, false, ScrollBar::Normal},    // 0.5 rounds up
        {200, 150, 175, 200, false, ScrollBar::Normal},  // exactly at the bottom is not past it
        {200, 190, 175, 200, true, ScrollBar::Normal},
    };
    for (const ThumbCase& c : cases) {
        ScrollBar b = bar();
        b.setTotal(c.total);
        b.setPosition(c.position);
        EXPECT_EQ(b.thumbTop(), c.thumbTop) << c.total << "/" << c.position;
        EXPECT_EQ(b.thumbBottom(), c.thumbBottom) << c.total << "/" << c.position;
        EXPECT_EQ(b.atEnd(), c.atEnd) << c.total << "/" << c.position;
        EXPECT_EQ(b.state(), c.state) << c.total << "/" << c.position;
    }
}

TEST_F(ScrollBarTest, NothingToScrollDisablesTheBar) {
    ScrollBar b = bar();
    // A total of 40 is under the 50 visible, so there is nothing to scroll, and a click in the
    // track reports no change.
    b.setTotal(40);
    EXPECT_EQ(b.state(), ScrollBar::Disabled);
    EXPECT_FALSE(b.update(PointerInput{17, 150, true, false, true}));
}

TEST_F(ScrollBarTest, TotalZeroDisablesWithoutDividingByIt) {
    ScrollBar b = bar();
    b.setTotal(200);
    b.setPosition(50);
    b.setTotal(0);
    EXPECT_EQ(b.state(), ScrollBar::Disabled);
    // While disabled, setPosition is ignored: the old position 50 stays, as does the one read from
    // the thumb, and update and draw must still run.
    b.setPosition(20);
    EXPECT_EQ(b.position(), 50);
    EXPECT_EQ(b.positionFromThumb(), 50);
    EXPECT_FALSE(b.update(PointerInput{17, 150, true, false, true}));
    b.draw();
}

TEST_F(ScrollBarTest, DraggingMovesTheThumbAndPagingJumpsByALengthLessTheOverlap) {
    ScrollBar b = bar();
    b.setTotal(200);  // thumb 25 long; paging overlap = 100 / 200 * 10 = 5 pixels
    // A click at 160, below the thumb at 100 to 125, pages down by the thumb's 25 less the 5-pixel
    // overlap, moving the top 20 to 120; the click at 110, above it, pages back up by 20.
    EXPECT_TRUE(b.update(PointerInput{17, 160, true, false, true}));
    EXPECT_EQ(b.thumbTop(), 120);
    EXPECT_TRUE(b.update(PointerInput{17, 110, true, false, true}));
    EXPECT_EQ(b.thumbTop(), 100);
    EXPECT_FALSE(b.update(PointerInput{17, 110, true, false, true}));  // grabbed 10 below the thumb top
    EXPECT_TRUE(b.dragging());
    EXPECT_EQ(b.state(), ScrollBar::Pressed);
    // Moving to 150 while held keeps the 10-pixel grab offset, putting the top at 140.
    EXPECT_TRUE(b.update(PointerInput{17, 150, true, false, false}));
    EXPECT_EQ(b.thumbTop(), 140);
    EXPECT_EQ(b.state(), ScrollBar::Hover);  // judged where the thumb was before it moved
    // (140 - 100) / 100 * 200 = 80.
    EXPECT_EQ(b.positionFromThumb(), 80);
    // The release ends the drag.
    b.update(PointerInput{17, 150, false, true, false});
    EXPECT_FALSE(b.dragging());
}

}  // namespace
}  // namespace vantrell
