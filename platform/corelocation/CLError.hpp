#pragma once

#include <string>

namespace vyn {

// A failure of location services, as a location manager's delegate receives it.
class CLError {
public:
    enum class Code {
        locationUnknown = 0,
        denied = 1,
        network = 2,
        regionMonitoringDenied = 4,
        regionMonitoringFailure = 5,
        regionMonitoringSetupDelayed = 6,
    };

    // Without a description, one is made from the code.
    explicit CLError(Code code, std::string description = {});

    Code code() const { return code_; }
    const std::string& localizedDescription() const { return description_; }

private:
    Code code_;
    std::string description_;
};

}  // namespace vyn
