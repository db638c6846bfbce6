#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "usernotifications/UNAuthorizationOptions.hpp"
#include "usernotifications/UNAuthorizationStatus.hpp"
#include "usernotifications/UNNotification.hpp"
#include "usernotifications/UNNotificationPresentationOptions.hpp"

namespace vyn {

// The phone's side of notifications: this app's authorisation, whoever answers the permission prompt, and
// what the user was shown. Tests and the host drive it (usually through SimulatedDevice). Thread-safe: the
// notification centre is called from any queue.
class NotificationDevice {
public:
    // Settles the open prompt: true grants, false denies; later calls are ignored.
    using Answer = std::function<void(bool granted)>;
    // Runs on the main queue when the app asks while nothing is determined.
    using PromptHandler = std::function<void(UNAuthorizationOptions options, Answer answer)>;

    // A delivered notification and how the app asked for it to be shown (`none` without a delegate).
    struct Presentation {
        UNNotification notification;
        UNNotificationPresentationOptions options;
    };

    static NotificationDevice& shared();

    // Back to a fresh phone: not determined, no prompt handler (prompts stay unanswered), nothing shown.
    void reset();

    UNAuthorizationStatus authorizationStatus() const;
    void setAuthorizationStatus(UNAuthorizationStatus status);
    void setPromptHandler(PromptHandler handler);

    // Oldest first.
    std::vector<Presentation> presentations() const;

private:
    friend class UNUserNotificationCenter;

    // Answers at once when the status is known, otherwise raises the prompt (once) and answers when the user
    // does. `reply` runs on a global queue.
    void requestAuthorization(UNAuthorizationOptions options, std::function<void(bool granted)> reply);
    void recordPresentation(Presentation presentation);
    void answer(unsigned generation, bool granted);

    mutable std::mutex mutex_;
    UNAuthorizationStatus status_ = UNAuthorizationStatus::notDetermined;
    PromptHandler promptHandler_;
    bool promptOpen_ = false;
    unsigned promptGeneration_ = 0;
    std::vector<std::function<void(bool)>> waiting_;
    std::vector<Presentation> presentations_;
};

}  // namespace vyn
