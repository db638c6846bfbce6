/*
 * Builds the stock yes-or-no answers, replying through the main queue so that the answer arrives
 * after the prompting call rather than within it.
 */
#include "sim/PermissionPolicy.hpp"

#include "dispatch/DispatchQueue.hpp"

namespace vyn {

namespace {

PermissionPolicy answerLater(bool granted) {
    return PermissionPolicy::ask([granted](PermissionPolicy::Reply reply) {
        DispatchQueue::main()->async([reply, granted] { reply(granted); });
    });
}

}  // namespace

PermissionPolicy PermissionPolicy::grant() {
    return answerLater(true);
}

PermissionPolicy PermissionPolicy::deny() {
    return answerLater(false);
}

PermissionPolicy PermissionPolicy::ignore() {
    // prompt() checks for this null asker and skips the call.
    return PermissionPolicy(nullptr);
}

}  // namespace vyn
