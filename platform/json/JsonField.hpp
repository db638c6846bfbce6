#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace vyn {

template <typename T>
inline constexpr bool isStdOptional = false;
template <typename T>
inline constexpr bool isStdOptional<std::optional<T>> = true;

// One JSON key bound to one data member. Whether the field is required follows from the member: a
// std::optional member is optional (a missing key or null leaves it absent; absent is not written), any other
// member is required (a missing key or null fails the read; it is always written).
// Made with jsonRequired / jsonOptional, which say the same thing at the place of declaration.
template <typename Owner, typename Member>
struct JsonField {
    std::string_view key;
    Member Owner::*member;
    // A null leaves the member as an earlier occurrence of the key set it (see jsonDefaulted).
    bool nullKeepsValue = false;

    static constexpr bool isRequired = !isStdOptional<Member>;
};

template <typename Owner, typename Member>
constexpr JsonField<Owner, Member> jsonRequired(std::string_view key, Member Owner::*member) {
    static_assert(!isStdOptional<Member>, "a required field is not a std::optional");
    return {key, member};
}

template <typename Owner, typename Member>
constexpr JsonField<Owner, Member> jsonOptional(std::string_view key, Member Owner::*member) {
    static_assert(isStdOptional<Member>, "an optional field is a std::optional");
    return {key, member};
}

// An optional member standing for a value that is never absent, only at its default (a count of 0, a false
// flag): a null for it is skipped, so the last occurrence of the key that is not null counts.
template <typename Owner, typename Member>
constexpr JsonField<Owner, Member> jsonDefaulted(std::string_view key, Member Owner::*member) {
    static_assert(isStdOptional<Member>,
                  "a defaulted field is a std::optional holding its default as absent");
    return {key, member, true};
}

}  // namespace vyn
