#include "BenchReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace vantrell::bench {

namespace {

// Shows the usual console table and keeps the medians of the repeated runs.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures line is read by tools.
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const std::string& args = run.run_name.args;
            medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] =
                run.GetAdjustedRealTime();
        }
    }
    Medians medians;
};

}  // namespace

int runAndReport(int argc, char** argv,
                 const std::vector<std::pair<std::string, std::string>>& figureForBenchmark,
                 const std::function<std::string(const Medians&)>& more) {
    std::vector<char*> args(argv, argv + argc);
    // Seven unless asked otherwise: a profiler counting a fixed number of frames asks for
    // one frame a repetition.
    std::string repetitions = "--benchmark_repetitions=7";
    const bool asked = std::any_of(args.begin(), args.end(), [](const char* a) {
        return std::string(a).starts_with("--benchmark_repetitions");
    });
    if (!asked) args.push_back(repetitions.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::string line;
    for (const auto& [benchmarkName, figure] : figureForBenchmark) {
        const auto it = reporter.medians.find(benchmarkName);
        if (it == reporter.medians.end()) continue;
        char value[64];
        std::snprintf(value, sizeof value, "%s=%.4f", figure.c_str(), it->second);
        if (!line.empty()) line += ' ';
        line += value;
    }
    if (more) {
        line += ' ';
        line += more(reporter.medians);
    }
    std::printf("%s\n", line.c_str());
    benchmark::Shutdown();
    return 0;
}

}  // namespace vantrell::bench
