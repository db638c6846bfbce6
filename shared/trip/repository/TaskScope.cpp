/*
 * Wraps a task so that whatever it throws ends as a log line; name and task move into the closure,
 * which outlives the launching call.
 */
#include "trip/repository/TaskScope.hpp"

#include <exception>

#include "Log.hpp"

namespace vyn {

void TaskScope::launch(std::string name, Task task) const {
    dispatcher_.dispatch([name = std::move(name), task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& failure) {
            Log::e(name + " failed: " + failure.what());
        } catch (...) {
            Log::e(name + " failed");
        }
    });
}

}  // namespace vyn
