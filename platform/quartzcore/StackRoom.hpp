#pragma once

#include <cstddef>
#include <functional>

namespace vyn {

// Recursion as deep as a tree of layers goes (thousands of levels) must not run out of stack. `run` calls
// its work at once while the calling thread has room left, else on a thread of its own with a fresh stack,
// the caller waiting for it: the work runs one step at a time as it would have, only elsewhere. Work that
// throws rethrows in the caller.
class StackRoom {
public:
    // False when the room was short and no thread could be made: the work did not run.
    static bool run(const std::function<void()>& work);
    // Bytes left below the caller's frame on its thread's stack.
    static std::size_t left();
};

}  // namespace vyn
