#pragma once

#include "dispatch/Task.hpp"

namespace vyn {

// The layer's only dispatcher: every task goes to the main dispatch queue and runs there, one at a time, in
// posting order, never inside the call that dispatches it. One instance per thread; all behave alike.
class MainDispatcher {
public:
    void dispatch(Task task) const;

    // The calling thread's instance.
    static const MainDispatcher& current();
};

// Reply handling, launching server calls and the trip repository's scope: all the calling thread's
// dispatcher.
const MainDispatcher& uiDispatcher();
const MainDispatcher& defaultDispatcher();
const MainDispatcher& ioDispatcher();

}  // namespace vyn
