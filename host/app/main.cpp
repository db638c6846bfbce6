// vyn-host: a sample car-rental app embedding the framework, run on a simulated phone.

#include <unistd.h>

#include <iostream>

#include "DemoRun.hpp"
#include "HostOptions.hpp"

int main(int argc, char** argv) {
    const auto parsed = vyn::HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc),
                                                std::filesystem::path(VYN_TRACES_DIR) / "city-drive.csv");
    if (const auto* exit = std::get_if<vyn::HostOptions::Exit>(&parsed)) {
        (exit->status == 0 ? std::cout : std::cerr) << exit->text;
        return exit->status;
    }
    auto options = std::get<vyn::HostOptions>(parsed);
    // A bar redrawn in place needs a terminal; a real-time replay is long enough to report by lines
    // elsewhere.
    const auto progress = isatty(STDOUT_FILENO) != 0 ? vyn::Progress::Style::bar
                          : options.realtime         ? vyn::Progress::Style::lines
                                                     : vyn::Progress::Style::quiet;
    vyn::DemoRun run(std::move(options), std::cout, std::cerr, progress);
    return run.run();
}
