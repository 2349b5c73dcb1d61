#pragma once

#include <string>
#include <string_view>

namespace vantrell {

// A 64-bit FNV-1a digest of some bytes as sixteen hex digits: enough to tell one saved file
// from another in a trace, not a guard against anyone forging one.
std::string contentDigest(std::string_view bytes);

}  // namespace vantrell
