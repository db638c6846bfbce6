#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vyn {

// What the command line asks of vyn-host.
struct HostOptions {
    // Help asked for, or a bad command line: what to print and the exit status.
    struct Exit {
        int status = 0;
        std::string text;
    };

    std::filesystem::path trace;
    std::filesystem::path out = "out";
    // An external scoring server; none: one is started in-process.
    std::optional<std::string> serverUrl;
    bool realtime = false;
    // How many times faster than the trace a real-time replay runs.
    double speed = 1;
    std::optional<std::string> merchantId;
    std::optional<std::string> token;

    static std::variant<HostOptions, Exit> parse(const std::vector<std::string>& arguments,
                                                 std::filesystem::path defaultTrace);
    static std::string usage();
};

}  // namespace vyn
