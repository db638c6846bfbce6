// vyn-server: the scoring-server stand-in as a program, for the demo and for trying the framework by hand.

#include <pthread.h>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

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

std::optional<int> parsePort(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--port" && i + 1 < argc) {
            const auto parsed = parsePort(argv[++i]);
            if (!parsed) {
                std::cerr << "vyn-server: not a port: " << argv[i] << "\n" << kUsage;
                return 2;
            }
            port = *parsed;
            continue;
        }
        std::cerr << "vyn-server: unknown argument: " << argument << "\n" << kUsage;
        return 2;
    }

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
