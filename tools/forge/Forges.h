#pragma once

#include <string>

#include "Image.h"

namespace forge {

class Output;

// Each forge writes one group of the game's files. They share nothing but the Output, so
// they can run side by side.
void forgeCursor(Output& out);
Image paintCursor();

}  // namespace forge
