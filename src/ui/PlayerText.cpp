#include "ui/PlayerText.h"

#include "ui/UiContext.h"

namespace vantrell {

std::string substitutePlayerName(const UiContext& game, const std::string& text) {
    return replaceAll(text, "<player>", game.playerName());
}

std::string replaceAll(std::string text, const std::string& needle, const std::string& replacement) {
    if (needle.empty()) return text;
    // A replacement that contains the needle would be found again for ever; it gets one
    // pass from left to right instead.
    const bool selfFeeding = replacement.find(needle) != std::string::npos;
    size_t from = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, from)) {
        text.replace(at, needle.size(), replacement);
        from = selfFeeding ? at + replacement.size() : 0;
    }
    return text;
}

}  // namespace vantrell
