#pragma once

#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/PointerInput.h"
#include "ui/ScrollBar.h"

namespace vantrell {

struct UiContext;
class Font;

// A three-column list with one selected row: the first column left-aligned, the second
// right-aligned at a chosen offset, the third right-aligned at the right edge. It scrolls
// with its arrow buttons, its scroll bar and the Up and Down Arrow keys, and a click picks
// a row.
class ListBox {
public:
    static constexpr int kNoRow = -1;

    // x, y relative to the owner's origin (ownerX, ownerY).
    ListBox(UiContext& game, int width, int height, int x, int y, int ownerX, int ownerY, Font& font,
            int secondColumnOffset);

    void addRow(const std::string& col1, const std::string& col2, const std::string& col3);
    void setRow(int index, const std::string& col1, const std::string& col2, const std::string& col3);
    void removeRow(int index);
    void select(int index);
    // The pointer is absolute.
    void update(const PointerInput& pointer);
    // Rows for the game pad to move the selection by (negative: up), taken at the next update.
    void stepByPad(int rows) { padSteps_ += rows; }
    void draw();

    int selectedRow() const { return selected_; }
    bool selectionChanged() const { return selected_ != previous_; }
    int rowCount() const { return static_cast<int>(col1_.size()); }
    int firstVisible() const { return first_; }
    const std::string& column(int column, int row) const;
    int left() const { return left_; }
    int top() const { return top_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }
    ScrollBar& scrollBar() { return scrollBar_; }

private:
    void makeSelectionVisible();
    void stepSelection();
    void takePadSteps();
    void scrollWithButtons(const PointerInput& pointer);
    void drawRow(int row, int line);
    int firstColumnCut(int row) const;

    UiContext* ui_;
    int left_;
    int top_;
    int right_;
    int bottom_;
    Font* font_;
    int lineHeight_;
    int secondColumnOffset_;
    std::vector<std::string> col1_;
    std::vector<std::string> col2_;
    std::vector<std::string> col3_;
    int selected_ = kNoRow;
    int previous_ = kNoRow;
    int first_ = 0;
    int visibleRows_;
    int padSteps_ = 0;
    Button up_;
    Button down_;
    ScrollBar scrollBar_;
};

}  // namespace vantrell
