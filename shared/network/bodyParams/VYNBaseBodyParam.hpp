#pragma once

#include <string>
#include <tuple>

#include "json/JsonField.hpp"

namespace vyn {

// Base of every request body: its one field "body" comes first, is always written and is always the empty
// text. A derived body lists its own fields after it:
//     std::tuple_cat(VYNBaseBodyParam::jsonFields(), std::tuple{jsonOptional("trip_id", &Derived::tripId)}).
struct VYNBaseBodyParam {
    std::string body;

    static constexpr auto jsonFields() { return std::tuple{jsonRequired("body", &VYNBaseBodyParam::body)}; }
};

}  // namespace vyn
