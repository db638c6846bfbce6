#pragma once

#include <string>

namespace vyn {

// A receiver of log messages. Nothing in the layer implements or calls it.
class VynCoreLogger {
public:
    virtual ~VynCoreLogger() = default;
    virtual void logMessage(const std::string& message) = 0;
};

}  // namespace vyn
