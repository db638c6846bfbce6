#pragma once

#include <functional>

namespace vyn {

// How the simulated user answers a yes-or-no permission prompt (motion activity, notifications).
class PermissionPolicy {
public:
    // Settles the prompt: true grants, false denies.
    using Reply = std::function<void(bool granted)>;
    // Sees the prompt and replies now, later or never.
    using Asker = std::function<void(Reply reply)>;

    // Grants or denies on the next turn of the main queue, as a tap would.
    static PermissionPolicy grant();
    static PermissionPolicy deny();
    // Leaves the prompt open for ever.
    static PermissionPolicy ignore();
    static PermissionPolicy ask(Asker asker) { return PermissionPolicy(std::move(asker)); }

    // Shows the prompt to the simulated user.
    void prompt(Reply reply) const {
        if (asker_) {
            asker_(std::move(reply));
        }
    }

private:
    explicit PermissionPolicy(Asker asker) : asker_(std::move(asker)) {}

    Asker asker_;
};

}  // namespace vyn
