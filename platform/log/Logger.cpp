/*
 * Filters, redacts and hands out log lines for the whole process, with its state in one
 * `LoggerState` made on first use. `log` drops lines below the atomic minimum without taking the
 * mutex, then copies the sink list and builds the redacted text under it, and writes after
 * releasing it. A secret is replaced only in lines logged after its registration, so it must be
 * registered before any message that holds it.
 */
#include "log/Logger.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <set>
#include <vector>

namespace vyn {
namespace {

constexpr std::string_view kRedacted = "<redacted>";

spdlog::level::level_enum toSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::verbose:
            return spdlog::level::trace;
        case LogLevel::debug:
            return spdlog::level::debug;
        case LogLevel::info:
            return spdlog::level::info;
        case LogLevel::warning:
            return spdlog::level::warn;
        case LogLevel::error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

LogLevel levelFromEnvironment() {
    const char* value = std::getenv("VYN_LOG_LEVEL");
    if (value == nullptr) {
        return LogLevel::verbose;
    }
    // The value must match a letter exactly: "w" selects warning, while "W" or "warning" falls
    // through to verbose.
    for (auto level :
         {LogLevel::verbose, LogLevel::debug, LogLevel::info, LogLevel::warning, LogLevel::error}) {
        if (letter(level) == value) {
            return level;
        }
    }
    return LogLevel::verbose;
}

struct LoggerState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console = [] {
        auto logger =
            std::make_shared<spdlog::logger>("vyn", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_pattern("%H:%M:%S.%e %L %v");
        // Lets everything through, because `Logger::log` has already filtered; a higher level here
        // would hide lines from the console that the added sinks still get.
        logger->set_level(spdlog::level::trace);
        return logger;
    }();
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::set<std::string, std::less<>> secrets;
    std::atomic<LogLevel> minimum{levelFromEnvironment()};
};

LoggerState& state() {
    // Built at the first call, which the language makes thread-safe, so code that logs during
    // static initialization finds it ready.
    static LoggerState instance;
    return instance;
}

std::string redacted(std::string_view message, const std::set<std::string, std::less<>>& secrets) {
    std::string text(message);
    for (const auto& secret : secrets) {
        // The search goes on behind the inserted marker. Starting at `at` again would never end
        // for a secret such as "redacted", which the marker itself contains.
        for (auto at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + kRedacted.size())) {
            text.replace(at, secret.size(), kRedacted);
        }
    }
    return text;
}

}  // namespace

std::string_view letter(LogLevel level) {
    switch (level) {
        case LogLevel::verbose:
            return "v";
        case LogLevel::debug:
            return "d";
        case LogLevel::info:
            return "i";
        case LogLevel::warning:
            return "w";
        case LogLevel::error:
            return "e";
    }
    return "?";
}

void Logger::log(LogLevel level, std::string_view message) {
    auto& s = state();
    if (level < s.minimum.load()) {
        return;
    }
    // Copies are taken so that the sinks run without the lock: a sink that logs or adds a sink
    // would otherwise block on the mutex its own thread holds.
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::string text;
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
        text = redacted(message, s.secrets);
    }
    // The text is an argument, not the format string, so braces in a message are printed as they
    // are.
    s.console->log(toSpdlog(level), "{}", text);
    for (const auto& sink : sinks) {
        sink->write(level, text);
    }
}

void Logger::addSink(std::shared_ptr<LogSink> sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Logger::setMinimumLevel(LogLevel level) {
    state().minimum = level;
}

void Logger::registerSecret(std::string secret) {
    if (secret.size() < 4) {
        return;
    }
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.secrets.insert(std::move(secret));
}

}  // namespace vyn
