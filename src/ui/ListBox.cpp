#include "ui/ListBox.h"

#include <algorithm>
#include <cmath>

#include "media/Bindings.h"
#include "media/Font.h"
#include "media/Picture.h"
#include "ui/UiContext.h"
#include "ui/UiDrawing.h"

namespace vantrell {

namespace {

constexpr int kArrowSize = 16;
constexpr int kBarWidth = 15;
// Rows per second while an arrow key or button is held.
constexpr double kRepeatRate = 10.0;
// Text keeps three clear pixels from the frame: rows start below the top edge, the first
// and last columns stop short of the sides, and only whole rows that end above the bottom
// inset are shown (a font's descenders may reach the end of its line height).
constexpr int kInsetLeft = 3;
constexpr int kInsetRight = 3;
constexpr int kInsetTop = 3;
constexpr int kInsetBottom = 3;
const std::string kNoText;

template <typename T>
void eraseAt(std::vector<T>& column, int index) {
    column.erase(column.begin() + index);
}

bool stepped(RepeatKeyBinding& binding) {
    const int repeats = binding.repeatCount(kRepeatRate);
    return binding.pressedOnce() || repeats > 0;
}

}  // namespace

ListBox::ListBox(UiContext& game, int width, int height, int x, int y, int ownerX, int ownerY, Font& font,
                 int secondColumnOffset)
    : ui_(&game),
      left_(x + ownerX),
      top_(y + ownerY),
      right_(left_ + width),
      bottom_(top_ + height),
      font_(&font),
      lineHeight_(font.lineHeight()),
      secondColumnOffset_(secondColumnOffset),
      visibleRows_(std::max(1, (height - kInsetTop - kInsetBottom) / lineHeight_)),
      up_(game, kArrowSize, kArrowSize, right_ + 1, top_, Button::PictureKind, "gui/uplistbutton.bmp",
          Button::kNoHotKey, 0, 0),
      down_(game, kArrowSize, kArrowSize, right_ + 1, bottom_ - 15, Button::PictureKind,
            "gui/downlistbutton.bmp", Button::kNoHotKey, 0, 0),
      scrollBar_(game, x + width + 1, y + 16, kBarWidth, height - 31, ownerX, ownerY, height) {}

void ListBox::addRow(const std::string& col1, const std::string& col2, const std::string& col3) {
    col1_.push_back(col1);
    col2_.push_back(col2);
    col3_.push_back(col3);
    if (first_ + visibleRows_ < rowCount()) down_.enable();
    scrollBar_.setTotal(rowCount() * lineHeight_);
}

void ListBox::setRow(int index, const std::string& col1, const std::string& col2, const std::string& col3) {
    if (index < 0 || index >= rowCount()) return;
    col1_[index] = col1;
    col2_[index] = col2;
    col3_[index] = col3;
}

void ListBox::removeRow(int index) {
    if (index < 0 || index >= rowCount()) return;
    eraseAt(col1_, index);
    eraseAt(col2_, index);
    eraseAt(col3_, index);
    if (index == selected_) previous_ = kNoRow;
    // The selection stays on the row that moved up into its place, or on the new last row;
    // this also keeps it in range when an earlier row went.
    selected_ = std::min(selected_, rowCount() - 1);
    scrollBar_.setTotal(rowCount() * lineHeight_);
    makeSelectionVisible();
}

void ListBox::select(int index) {
    if (index < kNoRow || index >= rowCount()) return;
    selected_ = index;
    makeSelectionVisible();
}

const std::string& ListBox::column(int column, int row) const {
    if (row < 0 || row >= rowCount()) return kNoText;
    const std::vector<std::string>& columns = column == 0 ? col1_ : column == 1 ? col2_ : col3_;
    return columns[row];
}

void ListBox::makeSelectionVisible() {
    if (rowCount() == 0 || selected_ == kNoRow) return;
    if (visibleRows_ < selected_ - first_ + 1) first_ = selected_ - visibleRows_ + 1;
    if (selected_ < first_) first_ = selected_;
}

void ListBox::update(const PointerInput& pointer) {
    previous_ = selected_;
    scrollBar_.setPosition(lineHeight_ * first_);
    if (scrollBar_.update(pointer)) {
        first_ = scrollBar_.atEnd()
                     ? rowCount() - visibleRows_
                     : static_cast<int>(std::floor(
                           static_cast<double>(scrollBar_.positionFromThumb()) / lineHeight_ + 0.5));
    }
    stepSelection();
    takePadSteps();
    scrollWithButtons(pointer);
    if (pointer.pressed && left_ < pointer.x && pointer.x < right_ && top_ < pointer.y &&
        pointer.y < bottom_) {
        const int row = std::max(0, pointer.y - top_ - kInsetTop) / lineHeight_ + first_;
        if (row >= 0 && row < rowCount()) selected_ = row;
    }
}

void ListBox::takePadSteps() {
    if (padSteps_ == 0 || rowCount() == 0) {
        padSteps_ = 0;
        return;
    }
    selected_ = std::clamp(selected_ + padSteps_, 0, rowCount() - 1);
    padSteps_ = 0;
    makeSelectionVisible();
}

void ListBox::stepSelection() {
    if (stepped(ui_->bindings->listDown())) {
        if (selected_ + 1 < rowCount()) ++selected_;
        makeSelectionVisible();
    }
    if (stepped(ui_->bindings->listUp())) {
        if (selected_ > 0) {
            --selected_;
        } else if (selected_ == kNoRow) {
            selected_ = rowCount() - 1;
        }
        makeSelectionVisible();
    }
}

void ListBox::scrollWithButtons(const PointerInput& pointer) {
    const bool upClicked = up_.updatePush(pointer);
    if ((upClicked || up_.holdRepeat(kRepeatRate) > 0) && first_ > 0) --first_;
    const bool downClicked = down_.updatePush(pointer);
    if ((downClicked || down_.holdRepeat(kRepeatRate) > 0) && first_ + visibleRows_ < rowCount()) ++first_;
}

void ListBox::draw() {
    Picture& canvas = *ui_->canvas;
    canvas.fillRect(left_, top_, right_, bottom_, colourBlack);
    canvas.rectangle(left_, top_, right_, bottom_, colourPanelBlue);
    const int last = std::min(first_ + visibleRows_, rowCount());
    for (int row = first_; row < last; ++row) drawRow(row, row - first_);
    up_.draw();
    down_.draw();
    canvas.line(right_ + 16, top_ + 16, right_ + 16, bottom_ - 15, colourPanelBlue);
    scrollBar_.draw();
}

void ListBox::drawRow(int row, int line) {
    const int y = top_ + kInsetTop + line * lineHeight_;
    if (row == selected_) ui_->canvas->fillRect(left_ + 1, y + 1, right_, y + lineHeight_, colourPanelBlue);
    font_->drawTextCut(left_ + kInsetLeft, y, col1_[row], firstColumnCut(row));
    drawTextEndingAt(*font_, left_ + kInsetLeft + secondColumnOffset_, y, col2_[row]);
    drawTextEndingAt(*font_, right_ - kInsetRight, y, col3_[row]);
}

// A name in the first column (a company, a pilot) stops a space short of the next text on
// its row, however long the generator or the player made it.
int ListBox::firstColumnCut(int row) const {
    const int gap = font_->charWidth(' ');
    if (!col2_[row].empty()) return left_ + kInsetLeft + secondColumnOffset_ - font_->width(col2_[row]) - gap;
    if (!col3_[row].empty()) return right_ - kInsetRight - font_->width(col3_[row]) - gap;
    return right_;
}

}  // namespace vantrell
