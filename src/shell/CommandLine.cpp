/*
 * Parses the options into a CommandLine in one pass from argv[1]. Switches set flags, path options
 * take the next argument, and numeric options are checked against the kNumberFlags ranges. The
 * first bad or unknown argument stops parsing, leaving an error message and returning false. A
 * repeated option overwrites its earlier value.
 */
#include "shell/CommandLine.h"

#include <cmath>
#include <cstdlib>

namespace vantrell {

namespace {

// The range each numeric flag accepts, and whether it must be a whole number.
struct NumberFlag {
    const char* name;
    double low;
    double high;
    bool whole;
};

// The game clamps every frame to 0.1 s, so a longer fixed step only needs to stay finite.
constexpr NumberFlag kNumberFlags[] = {
    {"--seed", 0, 4294967295.0, true},
    {"--step-ms", 0.001, 10000, false},
    {"--frames", 0, 2147483647.0, true},
};

// Linear search; null means the argument is not a numeric flag.
const NumberFlag* numberFlag(const std::string& name) {
    for (const NumberFlag& flag : kNumberFlags) {
        if (name == flag.name) return &flag;
    }
    return nullptr;
}

// strtod reads "nan", "inf" and hexadecimal forms too; only finite values in range pass.
bool parseNumber(const std::string& text, const NumberFlag& flag, double& value) {
    char* end = nullptr;
    // end must reach the terminator, so "12x" is rejected; for a whole flag "3.5" fails the floor
    // test.
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(value) && value >= flag.low &&
           value <= flag.high && (!flag.whole || value == std::floor(value));
}

std::string describeRange(const NumberFlag& flag) {
    const auto text = [](double v) {
        std::string s = std::to_string(v);
        // Trailing zeros are trimmed: 16.667 prints as "16.667000" and becomes "16.667"; 10000
        // becomes "10000." and then loses the point.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return std::string(flag.whole ? "a whole number" : "a number") + " from " + text(flag.low) + " to " +
           text(flag.high);
}

}  // namespace

const char* CommandLine::usage() {
    return "Usage: vantrell [options]\n"
           "  --windowed         play in a window instead of full screen\n"
           "  --headless         no window or sound device (for scripts and tests)\n"
           "  --user-dir DIR     keep pilots and controls in DIR\n"
           "  --seed N           seed the random generator (reproducible runs)\n"
           "  --step-ms X        fixed frame time in headless runs (default 16.667)\n"
           "  --script FILE      feed input and checks from a script (see docs/harness.md)\n"
           "  --replay FILE      play a session's recording again (windowed, or with --headless)\n"
           "  --frames N         quit after N frames\n"
           "  --trace FILE       write the debug trace to FILE\n"
           "  --check-data       check every data file the game loads, then exit\n"
           "  --dump-pilot FILE  list every field of a pilot file, then exit\n"
           "  --version          print the version\n"
           "  --help             print this help\n";
}

bool CommandLine::parse(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An empty value would silently mean "none" (the default folder, no script).
        auto value = [&](std::string& into) {
            // An empty next argument counts as missing; one that starts with "--" is still taken,
            // so "--user-dir --seed" makes "--seed" the folder.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = arg + " needs a value";
                return false;
            }
            // The pre-increment consumes the value, so the loop does not read it as an option.
            into = argv[++i];
            return true;
        };
        std::string text;
        double number = 0;
        if (arg == "--help") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--windowed") {
            out.windowed = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--check-data") {
            out.checkData = true;
        } else if (arg == "--user-dir") {
            if (!value(out.userDir)) return false;
        } else if (arg == "--script") {
            if (!value(out.scriptPath)) return false;
        } else if (arg == "--replay") {
            if (!value(out.replayPath)) return false;
        } else if (arg == "--dump-pilot") {
            if (!value(out.dumpPilotPath)) return false;
        } else if (arg == "--trace") {
            if (!value(out.tracePath)) return false;
        } else if (const NumberFlag* flag = numberFlag(arg)) {
            if (!value(text)) return false;
            if (!parseNumber(text, *flag, number)) {
                error = arg + " needs " + describeRange(*flag) + ", got '" + text + "'";
                return false;
            }
            // The range and whole-number checks ensure the value fits each target type exactly.
            if (arg == "--seed") out.seed = static_cast<uint32_t>(number);
            if (arg == "--step-ms") out.stepMs = number;
            if (arg == "--frames") out.frames = static_cast<long>(number);
        } else {
            // Any argument not matched above is refused, including plain words without dashes.
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace vantrell
