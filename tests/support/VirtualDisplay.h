#pragma once

#include <string>

namespace vantrell::test_support {

// The start of a shell command that runs what follows in a real window on a virtual X display
// of that size. The window draws through the machine's software GL, whose rasteriser spreads
// each frame over worker threads, one per core; on a many-core machine a run once died of heap
// corruption while the same run was clean under every sanitizer here, and the thread checker
// shows the driver freeing a frame's fence that a worker thread still signals. Rasterising on
// the game's own thread keeps these tests about the game: the window, its input and its sound
// take the same paths either way.
inline std::string onVirtualDisplay(int width, int height) {
    return "xvfb-run -a -s '-screen 0 " + std::to_string(width) + "x" + std::to_string(height) +
           "x24' env LP_NUM_THREADS=0 ";
}

}  // namespace vantrell::test_support
