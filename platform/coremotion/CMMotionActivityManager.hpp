#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "coremotion/CMAuthorizationStatus.hpp"
#include "coremotion/CMMotionActivity.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "foundation/NSObject.hpp"

namespace vyn {

// Receives each motion-activity update; an update may carry no activity.
using CMMotionActivityHandler = std::function<void(const std::optional<CMMotionActivity>& activity)>;

// The app's handle on the phone's motion-activity service (the phone's side is MotionDevice). Main thread
// only.
//
// Updates: one handler at a time, replaced by every start; each update is posted to the queue given with
// the handler and is dropped if the handler was replaced or stopped before it ran. Starting while the
// permission is not determined raises the phone's prompt: a grant delivers a first update (the current
// activity, or none when the phone knows none yet), a refusal delivers nothing. Starting while authorised
// delivers the current activity the same way. While denied, restricted or unavailable nothing is delivered.
class CMMotionActivityManager : public NSObject {
    // Only create() makes managers: each must be attached to the phone.
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<CMMotionActivityManager> create();
    explicit CMMotionActivityManager(Token) {}

    static bool isActivityAvailable();
    static CMAuthorizationStatus authorizationStatus();

    void startActivityUpdates(std::shared_ptr<DispatchQueue> queue, CMMotionActivityHandler handler);
    void stopActivityUpdates();

private:
    friend class MotionDevice;

    // From MotionDevice.
    bool isUpdating() const { return static_cast<bool>(handler_); }
    void post(const std::optional<CMMotionActivity>& activity);

    std::shared_ptr<DispatchQueue> queue_;
    CMMotionActivityHandler handler_;
    // Bumped by every start and stop, so updates posted for an earlier handler are dropped.
    unsigned generation_ = 0;
};

}  // namespace vyn
