#pragma once

#include <string>

namespace vantrell {

struct UiContext;

// Every "<player>" in a text, shown as the current pilot's name.
std::string substitutePlayerName(const UiContext& game, const std::string& text);
// Replaces the first occurrence of the needle, from the start of the text, until none is left.
std::string replaceAll(std::string text, const std::string& needle, const std::string& replacement);

}  // namespace vantrell
