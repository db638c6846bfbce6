/*
 * Keeps one process-wide set of device facts behind a mutex, built on first use. Readers get a
 * copy, so a later change does not alter what they hold. A reset goes through `setCurrent`, which
 * takes the lock itself.
 */
#include "foundation/DeviceInfo.hpp"

#include <mutex>

namespace vyn {
namespace {

DeviceInfo::Facts defaultFacts() {
    DeviceInfo::Facts facts;
    facts.identifierForVendor = UUID();
    return facts;
}

struct State {
    std::mutex mutex;
    DeviceInfo::Facts facts = defaultFacts();
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

DeviceInfo::Facts DeviceInfo::current() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.facts;
}

void DeviceInfo::setCurrent(Facts facts) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.facts = std::move(facts);
}

void DeviceInfo::resetForTesting() {
    setCurrent(defaultFacts());
}

}  // namespace vyn
