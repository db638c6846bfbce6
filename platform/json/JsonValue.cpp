/*
 * Reads and builds the nodes of a parsed document: `type_` says which pointer of the `data_` union
 * is live, and `size_` counts the characters, elements or members behind it. The accessors check
 * the type before they touch the union and otherwise answer an empty view or nullptr, so a caller
 * may ask them of a node of any kind. The factories store the pointers they are given and copy
 * nothing.
 */
#include "json/JsonValue.hpp"

namespace vyn {

std::string_view JsonValue::text() const {
    if (type_ == JsonType::array || type_ == JsonType::object || data_.chars == nullptr) {
        return {};
    }
    return {data_.chars, size_};
}

std::span<const JsonValue> JsonValue::elements() const {
    if (type_ != JsonType::array || size_ == 0) {
        return {};
    }
    return {data_.elements, size_};
}

std::span<const JsonMember> JsonValue::members() const {
    if (type_ != JsonType::object || size_ == 0) {
        return {};
    }
    return {data_.members, size_};
}

const JsonValue* JsonValue::find(std::string_view key) const {
    const auto all = members();
    // Searched from the back so that the last of repeated keys wins: in {"a":1,"a":2} the 2 is met
    // first.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->key == key) {
            return &it->value;
        }
    }
    return nullptr;
}

const JsonValue* JsonValue::findNotNull(std::string_view key) const {
    const auto all = members();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        // A null is passed over: {"a":1,"a":null} gives 1 here, while `find` gives the null node.
        if (it->key == key && !it->value.isNull()) {
            return &it->value;
        }
    }
    return nullptr;
}

JsonValue JsonValue::scalar(JsonType type, std::string_view text, bool quoted) {
    JsonValue value;
    value.type_ = type;
    value.data_.chars = text.data();
    value.size_ = static_cast<std::uint32_t>(text.size());
    value.quoted_ = quoted;
    return value;
}

JsonValue JsonValue::array(const JsonValue* elements, std::uint32_t count) {
    JsonValue value;
    value.type_ = JsonType::array;
    value.data_.elements = elements;
    value.size_ = count;
    return value;
}

JsonValue JsonValue::object(const JsonMember* members, std::uint32_t count) {
    JsonValue value;
    value.type_ = JsonType::object;
    value.data_.members = members;
    value.size_ = count;
    return value;
}

}  // namespace vyn
