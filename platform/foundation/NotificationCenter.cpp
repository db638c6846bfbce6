/*
 * Keeps a mutex-guarded list of registrations and hands each posted notification to those that
 * match. Posting collects the receivers under the lock and calls them after releasing it.
 * Registrations are shared between the list, running deliveries and queued work, so a removal
 * reaches copies already taken through the atomic active flag. A registration owns its token but
 * refers to an observing object only weakly.
 */
#include "foundation/NotificationCenter.hpp"

#include <algorithm>
#include <atomic>

#include "dispatch/Task.hpp"

namespace vyn {
namespace {

// What `addObserver(name, object, queue, block)` hands out: only its identity matters.
class ObserverToken final : public NSObject {};

}  // namespace

// One entry of the centre's list. Its other fields are filled in before it is published and not
// written again; active changes later and is read without the lock, so it is atomic.
struct NotificationCenter::Registration {
    std::weak_ptr<NSObject> observer;
    // The token of a block registration: kept alive by the centre until it is removed.
    std::shared_ptr<NSObject> token;
    std::optional<std::string> name;
    // Filter on the sender, compared by identity; a sender that died matches nothing.
    std::weak_ptr<NSObject> object;
    // Kept apart from the weak pointer because a dead sender and an absent filter both lock to
    // null. Without it, a registration for one sender would receive from everyone once that sender
    // died.
    bool filtersObject = false;
    // Null means the block is called directly on the posting thread.
    std::shared_ptr<DispatchQueue> queue;
    Block block;
    std::atomic<bool> active{true};

    bool matches(const Notification& notification) const {
        if (name && *name != notification.name) {
            return false;
        }
        if (filtersObject) {
            auto wanted = object.lock();
            // The null check matters: a dead sender would otherwise equal the null object of a
            // notification posted without one.
            return wanted != nullptr && wanted == notification.object;
        }
        return true;
    }
};

NotificationCenter& NotificationCenter::defaultCenter() {
    // Built on first use; the language guarantees a single initialisation even when several
    // threads arrive together.
    static NotificationCenter center;
    return center;
}

std::shared_ptr<NSObject> NotificationCenter::addObserver(std::optional<std::string> name,
                                                          const std::shared_ptr<NSObject>& object,
                                                          std::shared_ptr<DispatchQueue> queue, Block block) {
    auto registration = std::make_shared<Registration>();
    registration->token = std::make_shared<ObserverToken>();
    registration->observer = registration->token;
    registration->name = std::move(name);
    registration->object = object;
    registration->filtersObject = object != nullptr;
    registration->queue = std::move(queue);
    registration->block = std::move(block);
    // Copied out before the registration is moved into the list, which leaves the local pointer
    // empty.
    auto token = registration->token;
    std::lock_guard lock(mutex_);
    registrations_.push_back(std::move(registration));
    return token;
}

void NotificationCenter::addObserver(const std::shared_ptr<NSObject>& observer, Block block,
                                     std::optional<std::string> name,
                                     const std::shared_ptr<NSObject>& object) {
    if (observer == nullptr || !block) {
        return;
    }
    auto registration = std::make_shared<Registration>();
    registration->observer = observer;
    registration->name = std::move(name);
    registration->object = object;
    registration->filtersObject = object != nullptr;
    registration->block = std::move(block);
    std::lock_guard lock(mutex_);
    registrations_.push_back(std::move(registration));
}

void NotificationCenter::removeObserver(const std::shared_ptr<NSObject>& observer) {
    removeObserver(observer, std::nullopt, nullptr);
}

void NotificationCenter::removeObserver(const std::shared_ptr<NSObject>& observer,
                                        const std::optional<std::string>& name,
                                        const std::shared_ptr<NSObject>& object) {
    if (observer == nullptr) {
        return;
    }
    std::lock_guard lock(mutex_);
    std::erase_if(registrations_, [&](const std::shared_ptr<Registration>& registration) {
        // Two pointers share an owner when neither orders before the other. This compares control
        // blocks, so the weak pointer need not be locked.
        const bool sameObserver = registration->token ? registration->token == observer
                                                      : !registration->observer.owner_before(observer) &&
                                                            !observer.owner_before(registration->observer);
        // A given name removes only registrations made with that very name. One that observes
        // every name holds std::nullopt, which differs from the argument, so it stays; the sender
        // test below treats unfiltered registrations the same way.
        if (!sameObserver || (name && registration->name != name)) {
            return false;
        }
        if (object != nullptr && registration->object.lock() != object) {
            return false;
        }
        // A delivery in progress holds its own list: tell it not to call this one any more.
        registration->active = false;
        return true;
    });
}

void NotificationCenter::post(std::string name, std::shared_ptr<NSObject> object,
                              std::optional<NotificationValue::Dictionary> userInfo) {
    post(Notification{std::move(name), std::move(object), std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<std::shared_ptr<Registration>> receivers;
    {
        std::lock_guard lock(mutex_);
        // Observing objects that died take no more notifications and leave the list.
        std::erase_if(registrations_, [](const std::shared_ptr<Registration>& registration) {
            // A registration keeps its own token alive, so only observing objects can expire here,
            // and block observers stay until removed.
            if (registration->token == nullptr && registration->observer.expired()) {
                registration->active = false;
                return true;
            }
            return false;
        });
        for (const auto& registration : registrations_) {
            if (registration->matches(notification)) {
                receivers.push_back(registration);
            }
        }
    }
    for (const auto& registration : receivers) {
        // Checked at each turn, because an earlier block in this loop or another thread may have
        // removed this observer since the list was collected.
        if (!registration->active) {
            continue;
        }
        if (registration->queue) {
            // Both captures are copies: the registration may leave the list, and the caller's
            // notification may be gone, before the queue runs this. The flag is read again at that
            // point, so a removal in between cancels the call.
            registration->queue->async([registration, notification] {
                if (registration->active) {
                    registration->block(notification);
                }
            });
            continue;
        }
        // The object may have died after the sweep above, in which case active is still true.
        if (registration->token == nullptr && registration->observer.expired()) {
            continue;
        }
        // One observer that throws must not keep the notification from the others.
        runGuarded([&] { registration->block(notification); });
    }
}

}  // namespace vyn
