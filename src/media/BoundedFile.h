#pragma once

#include <cstddef>
#include <string>

namespace vantrell {

// Reads a whole file the game takes as input (controls, scripts, data files) only when it
// is a regular file no larger than a limit: a pipe is never waited on, a device such as
// /dev/zero never read without end, a folder never mistaken for a file.
class BoundedFile {
public:
    // False with the reason (without the path) in error.
    static bool read(const std::string& path, size_t maxBytes, std::string& contents, std::string& error);
};

}  // namespace vantrell
