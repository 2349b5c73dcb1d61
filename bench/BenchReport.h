#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>
#include <string>

namespace vantrell::bench {

// Runs every registered benchmark (repeated, so medians exist) and then prints one line of
// "<figure>=<median ms>" pairs, naming each benchmark by the figure it stands for, followed
// by whatever more the program has to say.
int runAndReport(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& figureForBenchmark,
                 const std::function<std::string()>& more = {});

}  // namespace vantrell::bench
