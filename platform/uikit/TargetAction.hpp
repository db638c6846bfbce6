#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vyn {

// The targets and actions of a control or gesture recogniser. As on the platform the target is not kept
// alive; when it is an object owned by a std::shared_ptr, a target that has died is skipped. A target
// registered from inside its own constructor is not owned yet and so cannot be watched: that is safe for
// the usual case of a view targeting itself or a subview it owns, which cannot outlive it.
template <class Sender>
class TargetAction {
public:
    using Action = std::function<void(Sender&)>;

    template <class Target>
    static std::weak_ptr<const void> watch(Target* target) {
        if constexpr (requires { target->weak_from_this(); }) {
            std::weak_ptr<const void> weak = target->weak_from_this();
            const std::weak_ptr<const void> none;
            // Only a weak pointer that ever had an owner can tell us about the target's death.
            if (weak.owner_before(none) || none.owner_before(weak)) {
                return weak;
            }
        }
        return {};
    }

    void add(const void* target, std::weak_ptr<const void> guard, Action action, std::uint32_t events) {
        const bool watched = guard.owner_before(std::weak_ptr<const void>()) ||
                             std::weak_ptr<const void>().owner_before(guard);
        entries_.push_back({target, std::move(guard), watched, std::move(action), events});
    }

    // Removes every action of `target` for any of `events` (all targets for nullptr).
    void remove(const void* target, std::uint32_t events) {
        for (Entry& entry : entries_) {
            if (target == nullptr || entry.target == target) {
                entry.events &= ~events;
            }
        }
        std::erase_if(entries_, [](const Entry& entry) { return entry.events == 0; });
    }

    std::vector<const void*> targets() const {
        std::vector<const void*> out;
        for (const Entry& entry : entries_) {
            if (std::find(out.begin(), out.end(), entry.target) == out.end()) {
                out.push_back(entry.target);
            }
        }
        return out;
    }

    bool empty() const { return entries_.empty(); }

    // Runs, in the order added, each action registered for any of `events`. Actions may add or remove
    // targets meanwhile; the list is copied first.
    void send(Sender& sender, std::uint32_t events) const {
        const auto entries = entries_;
        for (const Entry& entry : entries) {
            if ((entry.events & events) == 0) {
                continue;
            }
            std::shared_ptr<const void> alive;
            if (entry.watched) {
                alive = entry.guard.lock();
                if (alive == nullptr) {
                    continue;
                }
            }
            entry.action(sender);
        }
    }

private:
    struct Entry {
        const void* target;
        std::weak_ptr<const void> guard;
        bool watched;
        Action action;
        std::uint32_t events;
    };
    std::vector<Entry> entries_;
};

}  // namespace vyn
