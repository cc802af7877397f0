/*
 * Turns the program's arguments into a CommandLine and produces the help and version texts. One
 * table of options feeds both the help text and the parser, so an option's spelling and its need
 * for a value are stated once. The parser first reads and stores every argument, and only then
 * checks which options go together, so their order on the line does not matter. Problems are
 * reported through the error string and a false result.
 */
#include "platform/host/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// The value text does double duty: it is the placeholder shown in the help and in "needs a value"
// errors, and its presence tells the parser to read a value. A new entry also needs its own branch
// in ParseCommandLine, or it would be accepted and then ignored.
struct Option {
    const char* name;
    const char* value;  // nullptr for a flag
    const char* help;
    const char* shortName = nullptr;  // the one-dash spelling people type from habit
};

// Built on the first call and kept for the whole run, so the parser can hold a pointer to an entry
// while it works.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--help", nullptr, "Show these options and exit.", "-h"},
        {"--version", nullptr, "Print the program's name and version and exit."},
        {"--list-components", nullptr,
         "Print every component type scene files may use, with its fields, what each takes and its "
         "default, and exit."},
        {"--headless", nullptr, "Run without a window or sound device (needs --script or --screenshot)."},
        {"--script", "FILE", "Play the scripted run in FILE (with --headless or --screenshot)."},
        {"--report", "FILE", "Write the run's report to FILE (needed with --script, unless --screenshot)."},
        {"--scene", "NAME",
         "Start in the scene NAME of the project (default: the script's, else \"Main Menu\")."},
        {"--scene-file", "PATH", "Start in the scene file at PATH instead of a scene by name."},
        {"--seed", "N",
         "Seed the random generator with N (default: the script's, else 1; windowed: random)."},
        {"--data-dir", "DIR",
         "Keep preferences and saves in DIR (headless default: a fresh temporary folder)."},
        {"--screenshot", "FILE",
         "Draw the last frame offscreen (no window) and write it to FILE as PNG; implies --headless. "
         "The picture is taken at the end of the --script, else after one frame."},
        {"--after", "SECONDS",
         "With --screenshot: play SECONDS of game time (0 or more) and take the picture then, "
         "instead of at the end of the script."},
    };
    return options;
}

}  // namespace

// The text ends with its own newline, as the help does. A build without the version macro still
// compiles and says the version is unknown.
std::string CommandLineVersion() {
#ifdef SILKLINE_VERSION
    return std::string("silkline ") + SILKLINE_VERSION + "\n";
#else
    return "silkline (unknown version)\n";
#endif
}

std::string CommandLineHelp() {
    std::string text =
        "Usage: silkline [--scene NAME | --scene-file PATH] [--seed N] [--data-dir DIR]\n"
        "       silkline --headless --script FILE --report FILE [--scene NAME | --scene-file PATH]\n"
        "                [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
        "       silkline --screenshot FILE [--scene NAME | --scene-file PATH] [--after SECONDS]\n"
        "                [--script FILE] [--report FILE] [--seed N] [--data-dir DIR]\n"
        "       silkline --list-components | --version | --help\n\n"
        "Silkline, a side-scrolling action platformer. Without --headless the game opens in a window.\n\n"
        "Options:\n";
    for (const auto& o : Options()) {
        std::string left = std::string("  ") +
                           (o.shortName != nullptr ? std::string(o.shortName) + ", " : "") + o.name +
                           (o.value != nullptr ? std::string(" ") + o.value : "");
        // Help texts line up at column 22: "  --scene NAME" is 14 characters and gets 8 spaces. A
        // longer left side gets two spaces instead, since resize would cut it short.
        if (left.size() < 22)
            left.resize(22, ' ');
        else
            left += "  ";
        text += left + o.help + "\n";
    }
    text += "\nExit status: 0 when the run completed, 2 for a bad script, scene or argument.\n";
    return text;
}

// The result is reset first, so nothing carries over from an earlier call. After a false return it
// may still hold the options read before the mistake; error is written only on failure.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    out = CommandLine{};
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        // Splits "--seed=5" at the first equals sign, so a value may contain more of them:
        // "--data-dir=a=b" gives "a=b". One-dash spellings are not split, which makes "-h=1" an
        // unknown option.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const Option* option = nullptr;
        for (const auto& o : Options()) {
            if (arg == o.name || (o.shortName != nullptr && arg == o.shortName)) option = &o;
        }
        if (option == nullptr) {
            // Quotes the argument as typed, including any "=value" part already cut from arg.
            error = "unknown option \"" + std::string(argv[i]) + "\"";
            return false;
        }
        if (option->value == nullptr) {
            if (inlineValue) {
                error = std::string(option->name) + " takes no value";
                return false;
            }
        } else if (!inlineValue) {
            if (i + 1 >= argc) {
                error = std::string(option->name) + " needs a value (" + option->value + ")";
                return false;
            }
            // The next argument is taken as it stands, even if it starts with a dash; advancing i
            // keeps the loop from reading it again as an option.
            value = argv[++i];
        }
        // Catches both "--scene=" and a separate empty argument, so the branches below can count
        // on a non-empty value.
        if (option->value != nullptr && value.empty()) {
            error = std::string(option->name) + " needs a value (" + option->value + ")";
            return false;
        }
        // Uses the table's long name rather than what was typed, so "-h" reaches the "--help"
        // branch.
        const std::string name = option->name;
        const std::string v(value);
        // Tests whether the optional is filled, not what it holds, so a second "--seed" is refused
        // even after "--seed 0". Plain flags skip this check and may be repeated.
        auto once = [&](auto& slot) {
            if (slot) {
                error = name + " is given twice";
                return false;
            }
            return true;
        };
        if (name == "--help") {
            out.help = true;
        } else if (name == "--version") {
            out.version = true;
        } else if (name == "--list-components") {
            out.listComponents = true;
        } else if (name == "--headless") {
            out.headless = true;
        } else if (name == "--script") {
            if (!once(out.script)) return false;
            out.script = v;
        } else if (name == "--report") {
            if (!once(out.report)) return false;
            out.report = v;
        } else if (name == "--scene") {
            if (!once(out.scene)) return false;
            out.scene = v;
        } else if (name == "--scene-file") {
            if (!once(out.sceneFile)) return false;
            out.sceneFile = v;
        } else if (name == "--data-dir") {
            if (!once(out.dataDir)) return false;
            out.dataDir = v;
        } else if (name == "--screenshot") {
            if (!once(out.screenshot)) return false;
            out.screenshot = v;
        } else if (name == "--after") {
            if (!once(out.after)) return false;
            double seconds = -1;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
            // Comparing end with the end of the text refuses trailing characters: "2s" parses as 2
            // but stops before the "s". The finite test is needed because from_chars also accepts
            // "inf" and "nan".
            if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(seconds) || seconds < 0) {
                error = "--after needs a number of seconds of 0 or more, got \"" + v + "\"";
                return false;
            }
            out.after = seconds;
        } else if (name == "--seed") {
            if (!once(out.seed)) return false;
            std::uint64_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // Parsing into an unsigned type refuses a minus sign, so "-1" fails here, as do "12x"
            // and numbers too big for 64 bits.
            if (ec != std::errc() || end != v.data() + v.size()) {
                error = "--seed needs a whole number of 0 or more, got \"" + v + "\"";
                return false;
            }
            out.seed = seed;
        }
    }
    // Help and version skip the combination checks below, so "--help --after 2" succeeds. The loop
    // has already run, though, so an unknown option beside them is still an error.
    if (out.help || out.version) return true;
    if (out.listComponents) {
        // The list is all this run does: an option meant for a game or a scripted run beside it
        // is a mistake worth saying.
        if (argc > 2) {
            // argc counts the program name, so 2 means the option stands alone; giving it twice is
            // refused too.
            error = "--list-components takes no other options";
            return false;
        }
        return true;
    }
    if (out.scene && out.sceneFile) {
        error = "give --scene or --scene-file, not both";
        return false;
    }
    if (out.after && !out.screenshot) {
        error = "--after goes with --screenshot FILE";
        return false;
    }
    // A picture is drawn offscreen: asking for one is asking for a run without a window.
    if (out.screenshot) out.headless = true;
    // Has to follow the line that makes a screenshot imply headless; otherwise "--screenshot a.png
    // --script run.txt" would be refused here.
    if (out.script && !out.headless) {
        error = "--script plays only with --headless";
        return false;
    }
    if (out.headless && !out.script && !out.screenshot) {
        error = "--headless needs --script FILE (or --screenshot FILE)";
        return false;
    }
    // A scripted run must leave some result behind, either a report or a picture.
    if (out.script && !out.report && !out.screenshot) {
        error = "--script needs --report FILE";
        return false;
    }
    if (out.report && !out.script) {
        error = "--report goes with --script";
        return false;
    }
    return true;
}

}  // namespace engine
