/*
 * Compares the stack a thread has left with the most one step may need, and runs the step in place
 * or on a short-lived thread with a larger stack. The floor of each thread's stack is looked up
 * once, and the room left is the distance from the current frame down to it. The caller blocks
 * until the other thread ends, then gets its exception, if any.
 */
#include "quartzcore/StackRoom.hpp"

#include <pthread.h>

#include <cstdint>
#include <exception>

namespace vyn {

namespace {

// What one step of the work may take at most: a layer's own drawing lays text out and rasterises glyphs.
constexpr std::size_t kRoomForAStep = std::size_t{1} << 20;
constexpr std::size_t kFreshStackSize = std::size_t{64} << 20;

// The lowest address of the calling thread's stack; 0 when it cannot be told.
std::uintptr_t stackFloor() {
    // Asked for once on each thread, as every thread has a stack of its own.
    thread_local const std::uintptr_t floor = [] {
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
            return std::uintptr_t{0};
        }
        void* lowest = nullptr;
        std::size_t size = 0;
        const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
        pthread_attr_destroy(&attributes);
        return known ? reinterpret_cast<std::uintptr_t>(lowest) : std::uintptr_t{0};
    }();
    return floor;
}

struct FreshStackCall {
    const std::function<void()>* work;
    std::exception_ptr error;
};

void* runOnFreshStack(void* argument) {
    auto* call = static_cast<FreshStackCall*>(argument);
    // An exception must not leave a thread's start routine, as that would end the process, so it
    // travels back in `call`.
    try {
        (*call->work)();
    } catch (...) {
        call->error = std::current_exception();
    }
    return nullptr;
}

}  // namespace

std::size_t StackRoom::left() {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const std::uintptr_t floor = stackFloor();
    // An unknown floor counts as unlimited room, so `run` then calls its work in place.
    return floor != 0 && here > floor ? here - floor : SIZE_MAX;
}

bool StackRoom::run(const std::function<void()>& work) {
    if (left() > kRoomForAStep) {
        work();
        return true;
    }
    // `call` lives in this frame and the new thread writes to it, so the join must come before any
    // return or rethrow.
    FreshStackCall call{&work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kFreshStackSize);
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, runOnFreshStack, &call) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) {
        return false;
    }
    pthread_join(thread, nullptr);
    if (call.error) {
        std::rethrow_exception(call.error);
    }
    return true;
}

}  // namespace vyn
