#pragma once

#include <functional>
#include <string>

namespace vantrell {

class ListBox;
class TextPanel;

// A list and the text box that tells more about its selected row. The text follows the
// selection, and is blank while nothing is selected.
class DescribedList {
public:
    DescribedList(ListBox& list, TextPanel& text) : list_(&list), text_(&text) {}

    // Shows describe(row) when the selection moved since the last call, or after refresh().
    void follow(const std::function<std::string(int row)>& describe);
    // The rows changed under the selection: describe it again on the next follow().
    void refresh() { shownRow_ = kNothingShown; }

private:
    static constexpr int kNothingShown = -2;

    ListBox* list_;
    TextPanel* text_;
    int shownRow_ = kNothingShown;
};

}  // namespace vantrell
