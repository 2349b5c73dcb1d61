#pragma once

#include <string>

#include "galaxy/GalaxyFile.h"

namespace forge {

// Parses the readable galaxy source (data/galaxy.txt) into the galaxy file's records.
// Planet sizes come from the data manifest, so the file always matches the pictures.
// Returns false with "FILE:LINE: problem" on the first error.
bool parseGalaxySource(const std::string& path, vantrell::GalaxyData& data, std::string& error);

// Compiles the source into APP/data/galaxy.
void forgeGalaxy(class Output& out, const std::string& sourceFolder);

}  // namespace forge
