/*
 * Checks DescribedList, which ties a ListBox's selection to a TextPanel: each follow call asks the
 * given callback to describe the selected row and writes the answer into the text panel, but only
 * when the selection has changed since the last description or refresh was called. With no
 * selection the text stays a single space.
 */
#include <string>

#include "UiFixture.h"
#include "media/Font.h"
#include "ui/DescribedList.h"
#include "ui/ListBox.h"
#include "ui/TextPanel.h"

namespace vantrell {
namespace {

class DescribedListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // If the fixture failed to set up, game cannot be used, so nothing further is built.
        if (HasFatalFailure()) return;
        Font& font = game->fonts->mediumFont;
        list = std::make_unique<ListBox>(*game, 200, 150, 20, 20, 0, 0, font, 0);
        text = std::make_unique<TextPanel>(*game, 200, 150, 300, 20, 0, 0, " ", font);
        for (const char* row : {"Alpha", "Beta", "Gamma"}) list->addRow(row, "", "");
        described = std::make_unique<DescribedList>(*list, *text);
    }
    // Counts the descriptions asked for, so a test sees when the text is written again.
    void follow() {
        described->follow([this](int row) {
            ++asked;
            return list->column(0, row) + " at length";
        });
    }

    std::unique_ptr<ListBox> list;
    std::unique_ptr<TextPanel> text;
    std::unique_ptr<DescribedList> described;
    int asked = 0;
};

TEST_F(DescribedListTest, TheTextFollowsTheSelectionAndIsBlankWithoutOne) {
    follow();
    EXPECT_EQ(text->text(), " ") << "nothing selected yet";
    list->select(1);
    follow();
    EXPECT_EQ(text->text(), "Beta at length");
    follow();
    EXPECT_EQ(asked, 1) << "an unchanged selection is not described again";
    list->select(ListBox::kNoRow);
    follow();
    EXPECT_EQ(text->text(), " ");
}

TEST_F(DescribedListTest, RowsChangingUnderTheSelectionAreDescribedAfresh) {
    list->select(1);
    follow();
    list->removeRow(1);  // Gamma moves up into the selected place
    // The selected index is still 1 though its row changed, so refresh is what makes the next
    // follow describe it again, bringing asked to 2.
    described->refresh();
    follow();
    EXPECT_EQ(text->text(), "Gamma at length");
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace vantrell
