#pragma once

#include <string>

#include "foundation/Date.hpp"

namespace vyn {

enum class CMMotionActivityConfidence { low = 0, medium = 1, high = 2 };

// What the phone thinks its carrier has been doing since `startDate`. Several flags may be set at once
// (automotive and stationary at a red light). Immutable value.
class CMMotionActivity {
public:
    struct Flags {
        bool stationary = false;
        bool walking = false;
        bool running = false;
        bool automotive = false;
        bool cycling = false;
        bool unknown = false;
    };

    CMMotionActivity(Flags flags, CMMotionActivityConfidence confidence, Date startDate)
        : flags_(flags), confidence_(confidence), startDate_(startDate) {}

    bool stationary() const { return flags_.stationary; }
    bool walking() const { return flags_.walking; }
    bool running() const { return flags_.running; }
    bool automotive() const { return flags_.automotive; }
    bool cycling() const { return flags_.cycling; }
    bool unknown() const { return flags_.unknown; }
    CMMotionActivityConfidence confidence() const { return confidence_; }
    Date startDate() const { return startDate_; }

    // Stable text, e.g. "<CMMotionActivity startDate=2024-03-05T08:09:00Z confidence=high stationary=0
    // walking=1 running=0 automotive=0 cycling=0 unknown=0>" (on one line).
    std::string description() const;

private:
    Flags flags_;
    CMMotionActivityConfidence confidence_;
    Date startDate_;
};

}  // namespace vyn
