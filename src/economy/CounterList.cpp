/*
 * Maps list box rows to the catalogue numbers they sell. items_ grows in step with addRow, so row
 * i's item is items_[i] as long as rows are only added through addRow after attach.
 */
#include "economy/CounterList.h"

#include "ui/ListBox.h"

namespace vantrell {

void CounterList::attach(ListBox& list) {
    list_ = &list;
    items_.clear();
}

void CounterList::release() {
    list_ = nullptr;
    items_.clear();
}

int CounterList::addRow(int item) {
    list_->addRow("", "", "");
    items_.push_back(item);
    return list_->rowCount() - 1;
}

int CounterList::selectedItem() const {
    const int row = list_->selectedRow();
    // Any row outside items_, including a negative index, reads as kNoItem.
    return row < 0 || row >= static_cast<int>(items_.size()) ? kNoItem : items_[static_cast<size_t>(row)];
}

}  // namespace vantrell
