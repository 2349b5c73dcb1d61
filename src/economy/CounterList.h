#pragma once

#include <cstddef>
#include <vector>

namespace vantrell {

class ListBox;

// The list of a shop counter with what each row sells: a commodity, a weapon or a company,
// by its catalogue number. The counter asks for the selected row's item and refreshes a row
// after a trade; rows start blank and are filled by the screen.
class CounterList {
public:
    static constexpr int kNoItem = -1;

    // Starts over on a freshly built list box.
    void attach(ListBox& list);
    void release();
    // A blank row for the item; answers the row's index.
    int addRow(int item);
    int itemAt(int row) const { return items_[static_cast<size_t>(row)]; }
    // The item of the selected row, or kNoItem while no row is selected.
    int selectedItem() const;
    ListBox& box() const { return *list_; }

private:
    ListBox* list_ = nullptr;
    std::vector<int> items_;
};

}  // namespace vantrell
