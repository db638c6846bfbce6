/*
 * Builds the stock answers to location prompts. The status is chosen while the prompt is being
 * made, but the reply runs in a later block on the main queue, so it doesn't come back inside the
 * call that prompted.
 */
#include "sim/LocationPermissionPolicy.hpp"

#include "dispatch/DispatchQueue.hpp"

namespace vyn {

namespace {

using Prompt = LocationDevice::Prompt;

// Answers each prompt on the next turn of the main queue with the status `choose` picks for it.
LocationPermissionPolicy answerLater(CLAuthorizationStatus (*choose)(Prompt)) {
    // `choose` is a plain function pointer, so the lambdas passed in must capture nothing.
    return LocationPermissionPolicy::ask([choose](Prompt prompt, LocationPermissionPolicy::Reply reply) {
        DispatchQueue::main()->async([reply, status = choose(prompt)] { reply(status); });
    });
}

}  // namespace

LocationPermissionPolicy LocationPermissionPolicy::grant() {
    return answerLater([](Prompt prompt) {
        return prompt == Prompt::always ? CLAuthorizationStatus::authorizedAlways
                                        : CLAuthorizationStatus::authorizedWhenInUse;
    });
}

LocationPermissionPolicy LocationPermissionPolicy::grantWhenInUseOnly() {
    return answerLater([](Prompt) { return CLAuthorizationStatus::authorizedWhenInUse; });
}

LocationPermissionPolicy LocationPermissionPolicy::deny() {
    return answerLater([](Prompt) { return CLAuthorizationStatus::denied; });
}

LocationPermissionPolicy LocationPermissionPolicy::ignore() {
    // With no asker, prompt() drops the reply without calling it.
    return LocationPermissionPolicy(nullptr);
}

}  // namespace vyn
