#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Log.hpp"
#include "network/requestsender/VYNCompletion.hpp"

namespace vyn {

// Calls a completion at most once, whatever happens around it: later calls are ignored, and anything the
// completion throws is logged and stops there (the caller's failure never turns into a second answer).
// Copies share the "called" state.
template <typename T>
class OnceCompletion {
public:
    explicit OnceCompletion(VYNCompletion<T> completion)
        : state_(std::make_shared<State>(State{std::move(completion), false})) {}

    void operator()(std::optional<T> value, std::optional<VYNError> error) const {
        if (state_->called) {
            return;
        }
        state_->called = true;
        auto completion = std::move(state_->completion);
        if (!completion) {
            return;
        }
        try {
            completion(std::move(value), std::move(error));
        } catch (const std::exception& failure) {
            Log::e(std::string("A completion threw: ") + failure.what());
        } catch (...) {
            Log::e("A completion threw");
        }
    }

    bool called() const { return state_->called; }

private:
    struct State {
        VYNCompletion<T> completion;
        bool called;
    };
    std::shared_ptr<State> state_;
};

}  // namespace vyn
