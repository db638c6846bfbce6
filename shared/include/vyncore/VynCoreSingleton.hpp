#pragma once

#include <memory>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// Base of a class-level singleton (a class's companion, or a named singleton): one object for the life of the
// process, made at first use and reached as `companion()` or `shared()`. The app layer never makes one: a
// singleton's constructor takes the Token only this base can give.
template <class Self>
class VynCoreSingleton : public VynCoreBase {
protected:
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<Self> companion() {
        static const auto instance = std::make_shared<Self>(Token{});
        return instance;
    }
    static std::shared_ptr<Self> shared() { return companion(); }
};

}  // namespace vyn
