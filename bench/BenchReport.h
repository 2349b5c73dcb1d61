#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantrell::bench {

// The median time of each benchmark run, by its name ("ScaleSimulation/150").
using Medians = std::map<std::string, double>;

// Runs every registered benchmark (repeated, so medians exist) and then prints one line of
// "<figure>=<median ms>" pairs, naming each benchmark by the figure it stands for, followed
// by whatever more the program has to say (which may be worked out from the medians).
int runAndReport(int argc, char** argv,
                 const std::vector<std::pair<std::string, std::string>>& figureForBenchmark,
                 const std::function<std::string(const Medians&)>& more = {});

}  // namespace vantrell::bench
