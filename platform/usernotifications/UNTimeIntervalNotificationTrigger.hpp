#pragma once

namespace vyn {

// Fires `timeInterval` seconds after the request is added, and again every interval when `repeats`. The
// centre refuses a request whose interval is not positive, or below 60 s for a repeating one.
class UNTimeIntervalNotificationTrigger {
public:
    static constexpr double kMinimumRepeatInterval = 60;

    UNTimeIntervalNotificationTrigger(double timeInterval, bool repeats)
        : timeInterval_(timeInterval), repeats_(repeats) {}

    double timeInterval() const { return timeInterval_; }
    bool repeats() const { return repeats_; }
    bool isValid() const {
        return timeInterval_ > 0 && (!repeats_ || timeInterval_ >= kMinimumRepeatInterval);
    }

private:
    double timeInterval_;
    bool repeats_;
};

}  // namespace vyn
