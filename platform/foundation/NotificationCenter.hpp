#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/DispatchQueue.hpp"
#include "foundation/NSObject.hpp"
#include "foundation/Notification.hpp"

namespace vyn {

// Delivers posted notifications to the observers registered for them.
//
// Delivery is synchronous, on the posting thread, in registration order, before `post` returns; an observer
// registered with a queue instead gets its block through that queue's `async`. Any thread may post, add or
// remove. An observer removed (or whose observing object died) while a notification is being delivered is not
// called afterwards, and an observer added during a delivery gets only later notifications. Blocks run
// without the centre's lock held, so they may post, add and remove themselves.
//
// Two ways to observe:
// - by block: `addObserver(name, object, queue, block)` returns a token; the centre keeps the block until the
//   token is passed to `removeObserver`;
// - by observing object: `addObserver(observer, selector-or-block, name, object)`; the centre holds the
//   observer weakly and stops calling once it has died.
// A name of std::nullopt observes every name; an object of nullptr observes every sender.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Block observer. The returned token identifies the registration for `removeObserver`.
    std::shared_ptr<NSObject> addObserver(std::optional<std::string> name,
                                          const std::shared_ptr<NSObject>& object,
                                          std::shared_ptr<DispatchQueue> queue, Block block);

    // Observer object with a block (the block should not keep `observer` alive itself).
    void addObserver(const std::shared_ptr<NSObject>& observer, Block block, std::optional<std::string> name,
                     const std::shared_ptr<NSObject>& object = nullptr);

    // Observer object with a member function, called while the observer lives.
    template <class T>
    void addObserver(const std::shared_ptr<T>& observer, void (T::*selector)(const Notification&),
                     std::optional<std::string> name, const std::shared_ptr<NSObject>& object = nullptr) {
        std::weak_ptr<T> weak = observer;
        addObserver(
            observer,
            [weak, selector](const Notification& notification) {
                if (auto strong = weak.lock()) {
                    ((*strong).*selector)(notification);
                }
            },
            std::move(name), object);
    }

    // Removes every registration of `observer` (an observing object or a token).
    void removeObserver(const std::shared_ptr<NSObject>& observer);
    // Removes the registrations of `observer` that match `name` and `object` (std::nullopt and nullptr match
    // any).
    void removeObserver(const std::shared_ptr<NSObject>& observer, const std::optional<std::string>& name,
                        const std::shared_ptr<NSObject>& object = nullptr);

    void post(const Notification& notification);
    void post(std::string name, std::shared_ptr<NSObject> object = nullptr,
              std::optional<NotificationValue::Dictionary> userInfo = std::nullopt);

private:
    struct Registration;

    std::mutex mutex_;
    std::vector<std::shared_ptr<Registration>> registrations_;
};

}  // namespace vyn
