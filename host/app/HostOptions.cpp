#include "HostOptions.hpp"

#include <cmath>
#include <cstdlib>

namespace vyn {
namespace {

std::optional<double> parseSpeed(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

HostOptions::Exit badUsage(const std::string& problem) {
    return {2, "vyn-host: " + problem + "\n\n" + HostOptions::usage()};
}

}  // namespace

std::string HostOptions::usage() {
    return "usage: vyn-host [options]\n"
           "\n"
           "Runs the framework inside a sample car-rental app: starts it against a scoring server, answers "
           "the\n"
           "permission prompts, replays a drive trace through the simulated phone, lets the uploads finish,\n"
           "visits the screens and writes one PNG per screen and a summary.\n"
           "\n"
           "  --trace FILE        the trace to replay (CSV: "
           "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity);\n"
           "                      the bundled city drive by default\n"
           "  --out DIR           where screens/, summary.txt and the app sandbox go (default: out)\n"
           "  --server URL        use this scoring server instead of starting one in-process\n"
           "  --realtime          replay on the system clock instead of the virtual clock\n"
           "  --speed N           with --realtime: play the trace N times faster (default 1)\n"
           "  --merchant-id ID    the merchant id the app configures (default: the server stand-in's)\n"
           "  --token TOKEN       the merchant user token the app configures (default: the stand-in's)\n"
           "  --help              print this text\n";
}

std::variant<HostOptions, HostOptions::Exit> HostOptions::parse(const std::vector<std::string>& arguments,
                                                                std::filesystem::path defaultTrace) {
    HostOptions options;
    options.trace = std::move(defaultTrace);
    bool speedGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            return Exit{0, usage()};
        }
        if (argument == "--realtime") {
            options.realtime = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return badUsage(argument.starts_with("--") ? argument + " needs a value"
                                                       : "unknown argument: " + argument);
        }
        const auto& value = arguments[++i];
        if (argument == "--trace") {
            options.trace = value;
        } else if (argument == "--out") {
            options.out = value;
        } else if (argument == "--server") {
            options.serverUrl = value;
        } else if (argument == "--merchant-id") {
            options.merchantId = value;
        } else if (argument == "--token") {
            options.token = value;
        } else if (argument == "--speed") {
            const auto speed = parseSpeed(value);
            if (!speed) {
                return badUsage("not a speed (a number above 0): " + value);
            }
            options.speed = *speed;
            speedGiven = true;
        } else {
            return badUsage("unknown argument: " + argument);
        }
    }
    if (speedGiven && !options.realtime) {
        return badUsage("--speed applies to real-time replays: add --realtime");
    }
    if (options.out.empty()) {
        return badUsage("--out needs a folder");
    }
    return options;
}

}  // namespace vyn
