// vyn-server: the scoring-server stand-in as a program, for the demo and for trying the framework by hand.

#include <pthread.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <optional>

#include "server/ScoringServer.hpp"

namespace {

constexpr const char* kUsage =
    "usage: vyn-server [--port N]\n"
    "\n"
    "Serves the scoring-server stand-in on http://127.0.0.1:N (a free port when N is 0 or not given)\n"
    "until interrupted. Data is kept in memory only.\n"
    "\n"
    "  --port N   the port to listen on (0..65535)\n"
    "  --help     print this text\n";

// The port to serve on, or the exit status when the program should end now (help asked for, or a bad
// argument, reported with the usage).
struct CommandLine {
    int port = 0;
    std::optional<int> exitStatus;
};

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine read;
    CLI::App app("vyn-server", "vyn-server");
    // The usage text is the program's own; CLI11's generated help is not used.
    app.set_help_flag();
    bool helpWanted = false;
    app.add_flag("-h,--help", helpWanted);
    app.add_option("--port", read.port)->check(CLI::Range(0, 65535));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& refused) {
        std::cerr << "vyn-server: " << refused.what() << "\n" << kUsage;
        read.exitStatus = 2;
        return read;
    }
    if (helpWanted) {
        std::cout << kUsage;
        read.exitStatus = 0;
    }
    return read;
}

}  // namespace

int main(int argc, char** argv) {
    const auto commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    const int port = commandLine.port;

    // Wait for the end signal on this thread; the server's threads must not take it.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    vyn::ScoringServer server;
    if (!server.start(port)) {
        std::cerr << "vyn-server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    const auto& settings = server.settings();
    std::cout << "vyn-server listening on " << server.baseUrl() << "\n"
              << "merchant id: " << settings.merchantId << "\n"
              << "one-time password: " << settings.oneTimePassword << std::endl;

    int received = 0;
    sigwait(&endSignals, &received);
    server.stop();
    return 0;
}
