#pragma once

#include <string>
#include <vector>

#include "Output.h"

namespace forge {

// One PNG showing every forged picture with its file name, for reviewing the art at a glance.
bool writeContactSheet(const std::string& path, const std::vector<Output::SheetEntry>& entries, const std::string& fontFolder);

}  // namespace forge
