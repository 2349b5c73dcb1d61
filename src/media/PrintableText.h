#pragma once

#include <string>

namespace vantrell {

// The text with every control byte (below 32, and 127) written as \xNN: what a name, a
// file or a library says can then reach a terminal or a log line without acting on it.
std::string printableText(const std::string& text);

}  // namespace vantrell
