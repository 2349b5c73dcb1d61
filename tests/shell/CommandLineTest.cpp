#include <gtest/gtest.h>

#include <vector>

#include "shell/CommandLine.h"

namespace vantrell {
namespace {

bool parse(std::vector<const char*> args, CommandLine& out, std::string& error) {
    args.insert(args.begin(), "vantrell");
    return CommandLine::parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(CommandLine, NumbersInRangeAreTaken) {
    CommandLine out;
    std::string error;
    ASSERT_TRUE(parse({"--seed", "4294967295", "--step-ms", "8.5", "--frames", "120"}, out, error)) << error;
    EXPECT_EQ(out.seed, 4294967295u);
    EXPECT_DOUBLE_EQ(out.stepMs, 8.5);
    EXPECT_EQ(out.frames, 120);
}

// Values that would fill the state with NaN, overflow a conversion or never end are refused
// with the flag named, before anything starts.
TEST(CommandLine, NonFiniteAndOutOfRangeNumbersAreRefused) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"--step-ms", "nan"},  {"--step-ms", "inf"},     {"--step-ms", "1e308"}, {"--step-ms", "0"},
        {"--step-ms", "-5"},   {"--seed", "4294967296"}, {"--seed", "1.5"},      {"--seed", "-1"},
        {"--frames", "1e300"}, {"--frames", "lots"},     {"--frames", ""},       {"--seed", "0x1p99"},
    };
    for (const auto& [flag, value] : cases) {
        CommandLine out;
        std::string error;
        EXPECT_FALSE(parse({flag, value}, out, error)) << flag << " " << value;
        EXPECT_EQ(error.rfind(flag, 0), 0u) << error;
    }
}

// An empty path would quietly mean the default folder, no script, no recording or no trace.
TEST(CommandLine, EmptyPathsAreRefused) {
    for (const char* flag : {"--user-dir", "--dump-pilot", "--script", "--replay", "--trace"}) {
        CommandLine out;
        std::string error;
        EXPECT_FALSE(parse({flag, ""}, out, error)) << flag;
        EXPECT_EQ(error, std::string(flag) + " needs a value");
    }
}

}  // namespace
}  // namespace vantrell
