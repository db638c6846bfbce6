/*
 * Turns whatever a task throws into one error line in the log.
 */
#include "dispatch/Task.hpp"

#include <exception>
#include <string>

#include "log/Logger.hpp"

namespace vyn {

void runGuarded(const Task& task) noexcept {
    try {
        // An empty task throws std::bad_function_call here, which the first handler logs.
        task();
    } catch (const std::exception& error) {
        Logger::e(std::string("A dispatched task failed: ") + error.what());
    } catch (...) {
        Logger::e("A dispatched task failed with an unknown exception");
    }
}

}  // namespace vyn
