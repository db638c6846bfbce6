/*
 * Hands tasks to the main dispatch queue. The three named dispatchers return the same stateless
 * instance, so choosing between them changes nothing.
 */
#include "MainDispatcher.hpp"

#include "dispatch/DispatchQueue.hpp"

namespace vyn {

void MainDispatcher::dispatch(Task task) const {
    DispatchQueue::main()->async(std::move(task));
}

const MainDispatcher& MainDispatcher::current() {
    // Destroyed when its thread ends, so the reference must not be kept beyond that.
    thread_local const MainDispatcher instance;
    return instance;
}

const MainDispatcher& uiDispatcher() {
    return MainDispatcher::current();
}

const MainDispatcher& defaultDispatcher() {
    return MainDispatcher::current();
}

const MainDispatcher& ioDispatcher() {
    return MainDispatcher::current();
}

}  // namespace vyn
