#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "coremotion/CMAuthorizationStatus.hpp"
#include "coremotion/CMMotionActivity.hpp"

namespace vyn {

class CMMotionActivityManager;

// The phone's side of the motion-activity service, shared by every CMMotionActivityManager of the process:
// whether the service exists, this app's authorisation, the current activity, and whoever answers the
// permission prompt. Tests and the host drive it (usually through SimulatedDevice). Main thread only.
class MotionDevice {
public:
    // Settles the open prompt: true grants, false denies; later calls are ignored.
    using Answer = std::function<void(bool granted)>;
    using PromptHandler = std::function<void(Answer answer)>;

    static MotionDevice& shared();

    // Back to a fresh phone: available, not determined, no current activity, no prompt handler (the prompt
    // stays unanswered). Managers stay attached.
    void reset();

    bool isAvailable() const { return available_; }
    void setAvailable(bool available) { available_ = available; }
    CMAuthorizationStatus authorizationStatus() const { return status_; }
    void setAuthorizationStatus(CMAuthorizationStatus status) { status_ = status; }
    // Called when a manager starts updates while the permission is not determined and no prompt is open.
    void setPromptHandler(PromptHandler handler) { promptHandler_ = std::move(handler); }

    const std::optional<CMMotionActivity>& currentActivity() const { return current_; }
    // A new update from the motion coprocessor: it becomes the current activity (when it carries one) and
    // reaches every manager with updates running, if the app may see it.
    void deliver(const std::optional<CMMotionActivity>& activity);

private:
    friend class CMMotionActivityManager;

    void attach(const std::shared_ptr<CMMotionActivityManager>& manager);
    // A manager started updates: prompt, or hand it the current activity.
    void started(CMMotionActivityManager& manager);
    bool appMaySee() const { return available_ && status_ == CMAuthorizationStatus::authorized; }
    std::vector<std::shared_ptr<CMMotionActivityManager>> managers();

    bool available_ = true;
    CMAuthorizationStatus status_ = CMAuthorizationStatus::notDetermined;
    PromptHandler promptHandler_;
    bool promptOpen_ = false;
    unsigned promptGeneration_ = 0;
    std::optional<CMMotionActivity> current_;
    std::vector<std::weak_ptr<CMMotionActivityManager>> managers_;
};

}  // namespace vyn
