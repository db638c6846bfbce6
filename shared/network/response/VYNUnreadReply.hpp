#pragma once

#include <tuple>

namespace vyn {

// The reply of a call whose caller reads nothing of it (a trip removal, stopping the current trip): the
// server has done what was asked once it answers 2xx, with or without a body, so its body is not decoded.
struct VYNUnreadReply {
    static constexpr auto jsonFields() { return std::tuple{}; }
};

}  // namespace vyn
