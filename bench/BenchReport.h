#pragma once

#include <map>
#include <string>

namespace vantrell::bench {

// Runs every registered benchmark (repeated, so medians exist) and then prints one line of
// "<figure>=<median ms>" pairs, naming each benchmark by the figure it stands for.
int runAndReport(int argc, char** argv, const std::map<std::string, std::string>& figureForBenchmark);

}  // namespace vantrell::bench
