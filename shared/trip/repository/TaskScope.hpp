#pragma once

#include <string>

#include "MainDispatcher.hpp"
#include "dispatch/Task.hpp"

namespace vyn {

// Where a repository launches its work: each task is handed to the dispatcher and runs later, never inside
// the call that launches it, one at a time in launch order. A task that throws is stopped at this boundary
// and logged; the tasks after it still run.
class TaskScope {
public:
    explicit TaskScope(const MainDispatcher& dispatcher = ioDispatcher()) : dispatcher_(dispatcher) {}

    // `name` says in the log which task failed.
    void launch(std::string name, Task task) const;

private:
    MainDispatcher dispatcher_;
};

}  // namespace vyn
