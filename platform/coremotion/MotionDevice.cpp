/*
 * Decides when motion updates reach the attached managers. A manager that starts gets the current
 * activity at once if authorised, or opens the permission prompt if the status is undetermined; a
 * granting answer then posts to the managers still updating. Later activities are stored first and
 * passed on if the app may see them.
 */
#include "coremotion/MotionDevice.hpp"

#include "coremotion/CMMotionActivityManager.hpp"

namespace vyn {

MotionDevice& MotionDevice::shared() {
    static MotionDevice device;
    return device;
}

void MotionDevice::reset() {
    available_ = true;
    status_ = CMAuthorizationStatus::notDetermined;
    promptHandler_ = nullptr;
    promptOpen_ = false;
    // Answers handed out before the reset carry the old number, so a late one cannot change the
    // fresh status.
    ++promptGeneration_;
    current_.reset();
}

void MotionDevice::deliver(const std::optional<CMMotionActivity>& activity) {
    if (activity) {
        current_ = activity;
    }
    if (!appMaySee()) {
        return;
    }
    for (const auto& manager : managers()) {
        if (manager->isUpdating()) {
            manager->post(activity);
        }
    }
}

void MotionDevice::attach(const std::shared_ptr<CMMotionActivityManager>& manager) {
    // Held weakly: attaching does not keep a manager alive, and managers() drops the dead entries.
    managers_.push_back(manager);
}

void MotionDevice::started(CMMotionActivityManager& manager) {
    if (!available_) {
        return;
    }
    if (status_ == CMAuthorizationStatus::authorized) {
        manager.post(current_);
        return;
    }
    if (status_ != CMAuthorizationStatus::notDetermined || promptOpen_) {
        return;
    }
    // Set before the handler runs, so an answer given inside the handler call is accepted and a
    // second manager starting meanwhile opens no second prompt.
    promptOpen_ = true;
    if (!promptHandler_) {
        return;
    }
    const unsigned generation = promptGeneration_;
    promptHandler_([this, generation](bool granted) {
        if (generation != promptGeneration_ || !promptOpen_) {
            return;
        }
        promptOpen_ = false;
        status_ = granted ? CMAuthorizationStatus::authorized : CMAuthorizationStatus::denied;
        if (!granted) {
            return;
        }
        for (const auto& waiting : managers()) {
            if (waiting->isUpdating()) {
                waiting->post(current_);
            }
        }
    });
}

std::vector<std::shared_ptr<CMMotionActivityManager>> MotionDevice::managers() {
    std::vector<std::shared_ptr<CMMotionActivityManager>> live;
    std::erase_if(managers_, [&](const std::weak_ptr<CMMotionActivityManager>& weak) {
        auto manager = weak.lock();
        if (!manager) {
            return true;
        }
        // Strong references keep each manager alive while the caller posts, and the separate list
        // stays valid if managers_ changes meanwhile.
        live.push_back(std::move(manager));
        return false;
    });
    return live;
}

}  // namespace vyn
