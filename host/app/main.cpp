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
    vyn::DemoRun run(std::get<vyn::HostOptions>(parsed), std::cout, std::cerr, isatty(STDOUT_FILENO) != 0);
    return run.run();
}
