#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "log/LogSink.hpp"

namespace vyn {

// Keeps every line it receives, so tests can assert on what was (and was not) logged.
class CapturingLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    void write(LogLevel level, const std::string& message) override;

    std::vector<Line> lines() const;
    // True when any captured line contains `fragment`.
    bool contains(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace vyn
