/*
 * Turns the command line into a HostOptions value, or into an Exit with a status and the text to
 * print. parse and usage both build their CLI::App through describe, so the help and the accepted
 * options come from one grammar. describe binds the options to the fields of the object it is
 * given, which therefore has to outlive the parsing. A help request ends with status 0; errors
 * thrown by CLI11 and those found by the checks after it go through badUsage and end with status
 * 2.
 */
#include "HostOptions.hpp"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>

namespace vyn {
namespace {

constexpr const char* kDescription =
    "Runs the framework inside a sample car-rental app on a simulated phone: starts it against a scoring\n"
    "server, puts the phone at the trace's first position, answers the permission prompts, replays the\n"
    "drive through the phone's motion and location services with the app in the background, lets the\n"
    "uploads finish, opens the driver score again and writes one PNG per screen and a summary.\n"
    "\n"
    "What to read afterwards, in DIR/summary.txt (its first lines are also printed last):\n"
    "  detected  one line per trip the framework started and ended: start, end, km, minutes; or why no\n"
    "            trip was detected. A trip starts when the phone leaves its home region (10 m around\n"
    "            where it was when the home screen loaded or the last trip ended) and reports automotive\n"
    "            motion; it ends at the first motion that is not automotive\n"
    "  recorded  the points the framework stored for each trip on the phone\n"
    "  uploaded  how many of them reached the scoring server (all, or the run fails)\n"
    "  scored    the score the server gave each trip, its band (GOOD, AVERAGE, BAD) and its alerts by type\n"
    "\n"
    "A trace holds seconds from its start, not dates: its times are moved onto the run's clock, which on\n"
    "the virtual clock starts at 2024-03-01 08:00 UTC. A relative --trace or --out path is taken from the\n"
    "folder the command was started in (./run demo included). --realtime --speed N squeezes the trace's\n"
    "times by N: the speeds between its fixes rise N-fold, and the score changes with them.\n";

constexpr const char* kFooter =
    "A trace is CSV with the header t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity; host/traces/\n"
    "holds a generated city drive and a walk, and three recorded drives (see host/traces/README.md).\n"
    "Exit status: 0 done, 2 bad command line, 3 bad trace, 4 server or framework failed, 5 points left\n"
    "un-uploaded, 6 output not written.\n";

// A CLI11 validator: an empty string accepts the value, and other text is the error shown. strtod
// has to consume the whole argument, so "2x" is refused because parsing stops at the x. "0", "-1",
// "inf" and "nan" are refused by their value, while "0.5" passes and slows the replay down.
std::string checkSpeed(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) {
        return "not a speed (a number above 0): " + text;
    }
    return {};
}

HostOptions::Exit badUsage(const std::string& problem) {
    return {2, "vyn-host: " + problem + "\nvyn-host --help lists the options.\n"};
}

// The command line's grammar, filling `options`.
void describe(CLI::App& app, HostOptions& options) {
    app.footer(kFooter);
    app.get_formatter()->column_width(22);
    // These defaults are copied into options as they are added, so this has to come before the
    // add_option calls. A repeated option is then no error: "--speed 2 --speed 4" gives 4.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Unknown arguments are collected instead of thrown, so that parse can word the error for them
    // itself.
    app.allow_extras();
    app.add_option("--trace", options.trace, "the trace to replay (default: the bundled city drive)")
        ->type_name("FILE");
    app.add_option("--out", options.out,
                   "where screens/, summary.txt and the app's sandbox go (default: out)")
        ->type_name("DIR");
    app.add_option("--server", options.serverUrl,
                   "a scoring server to use instead of the in-process stand-in")
        ->type_name("URL");
    app.add_flag("--realtime", options.realtime,
                 "replay on the system clock, taking as long as the drive did");
    // The check runs inside app.parse, so a bad speed surfaces there as a ParseError.
    app.add_option("--speed", options.speed,
                   "with --realtime: play N times faster (default 1); the drive's speeds change with it")
        ->type_name("N")
        ->check(CLI::Validator(checkSpeed, "", "speed"));
    app.add_option("--merchant-id", options.merchantId,
                   "the merchant id the app configures (default: the server stand-in's)")
        ->type_name("ID");
    app.add_option("--token", options.token, "the merchant user token (default: the stand-in's)")
        ->type_name("TOKEN");
}

}  // namespace

std::string HostOptions::usage() {
    CLI::App app(kDescription, "vyn-host");
    // Only gives describe something to bind to; nothing is parsed into it.
    HostOptions unused;
    describe(app, unused);
    return app.help();
}

std::variant<HostOptions, HostOptions::Exit> HostOptions::parse(const std::vector<std::string>& arguments,
                                                                std::filesystem::path defaultTrace) {
    HostOptions options;
    // Set before parsing: a field keeps its default unless its option is given.
    options.trace = std::move(defaultTrace);
    CLI::App app(kDescription, "vyn-host");
    describe(app, options);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to come first; otherwise asking
        // for help would end with status 2.
        return Exit{0, usage()};
    } catch (const CLI::ParseError& error) {
        return badUsage(error.what());
    }
    // Returns in the first pass, so just the first extra is named; without extras the loop does
    // nothing.
    for (const auto& extra : app.remaining()) {
        return badUsage((extra.starts_with("-") ? "unknown option: " : "unexpected argument: ") + extra);
    }
    // Counts the option's uses rather than comparing the value with 1, so an explicit "--speed 1"
    // without --realtime is refused too.
    if (app.count("--speed") > 0 && !options.realtime) {
        return badUsage("--speed applies to real-time replays: add --realtime");
    }
    if (options.out.empty()) {
        return badUsage("--out needs a folder");
    }
    return options;
}

}  // namespace vyn
