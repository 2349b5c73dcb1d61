/*
 * Describes the selected row again only when the selection changes, and shows a single space when
 * nothing is selected.
 */
#include "ui/DescribedList.h"

#include "ui/ListBox.h"
#include "ui/TextPanel.h"

namespace vantrell {

void DescribedList::follow(const std::function<std::string(int row)>& describe) {
    const int row = list_->selectedRow();
    if (row == shownRow_) return;
    shownRow_ = row;
    text_->setText(row == ListBox::kNoRow ? " " : describe(row));
}

}  // namespace vantrell
