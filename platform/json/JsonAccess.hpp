#pragma once

#include <concepts>
#include <vector>

#include "json/JsonEnumEntry.hpp"

namespace vyn {

// The gateway through which the bindings reach a value type. A type takes part by declaring
//
//     static constexpr auto jsonFields() {
//         return std::tuple{jsonRequired("body", &Body::body_), jsonOptional("trips", &Body::trips_)};
//     }
//
// listing its fields in the order they are written, and by being default-constructible. Both may be private
// when the type declares `friend class vyn::JsonAccess;`. A derived type lists its base's fields first with
// std::tuple_cat(Base::jsonFields(), std::tuple{...}).
class JsonAccess {
public:
    template <typename T>
    static constexpr bool describes = requires {
        T::jsonFields();
    };

    template <typename T>
    static constexpr auto fields() {
        return T::jsonFields();
    }

    template <typename T>
    static T make() {
        return T();
    }
};

// A value type with a field list (see JsonAccess).
template <typename T>
concept JsonObjectType = JsonAccess::describes<T>;

// An enumeration with a name table (see JsonEnumEntry).
template <typename E>
concept JsonEnumType = std::is_enum_v<E> && requires(E e) {
    {jsonEnumEntries(e)};
};

template <typename T>
inline constexpr bool isStdVector = false;
template <typename T, typename A>
inline constexpr bool isStdVector<std::vector<T, A>> = true;

}  // namespace vyn
