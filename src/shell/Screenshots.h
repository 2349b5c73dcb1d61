#pragma once

#include <ctime>
#include <string>

namespace vantrell {

class Game;
class Kit;

// The screenshot key: the frame as drawn goes to the user folder's screenshots/ as a PNG
// named after the calendar time.
namespace screenshots {

// "vantrell-YYYYMMDD-HHMMSS.png" in local time; the second and later shots of the same
// second add "-2", "-3" … before the extension.
std::string fileName(std::time_t when, int shotOfSecond);

// Writes the frame drawn so far into folder (created when missing) under the first name
// for `when` not yet taken: the picture goes to a temporary file first and is linked to its
// name only once whole, and a link never replaces a file. Answers the name, or an empty
// string with the reason in error.
std::string save(Kit& kit, const std::string& folder, std::time_t when, std::string& error);

// The key's whole job: saves the frame and tells the player the file's path (in flight's
// message log, elsewhere on screen); without a user folder, or when the file cannot be
// written, the player is told why and a warning goes to the trace.
void saveFrame(Game& game);

}  // namespace screenshots

}  // namespace vantrell
