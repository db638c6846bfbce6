#pragma once

#include <functional>

namespace vyn {

using Task = std::function<void()>;

// Runs `task`, catching and logging anything it throws: one failing task never stops a queue or a loop.
void runGuarded(const Task& task) noexcept;

}  // namespace vyn
