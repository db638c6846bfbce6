#pragma once

#include <string>

#include "log/LogLevel.hpp"

namespace vyn {

// Receives every line the facade lets through. Implementations must be thread-safe: any thread may log.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, const std::string& message) = 0;
};

}  // namespace vyn
