#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyn {

// Pieces of the value objects' text form "Type(field=value, ...)": absent values print as "null", booleans as
// true/false, lists as their elements' text forms in square brackets joined by ", ".
std::string describe(std::string_view text);
inline std::string describe(const char* text) {
    return std::string(text);
}
std::string describe(std::int32_t number);
std::string describe(std::int64_t number);
std::string describe(double number);
std::string describe(bool flag);

template <typename T>
requires requires(const T& t) {
    t.description();
}
std::string describe(const T& value) {
    return value.description();
}

template <typename T>
std::string describe(const std::vector<T>& list);

template <typename T>
std::string describe(const std::optional<T>& value) {
    return value ? describe(*value) : std::string("null");
}

template <typename T>
std::string describe(const std::vector<T>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += (i == 0 ? "" : ", ") + describe(list[i]);
    }
    return text + "]";
}

// Builds "Type(a=1, b=null)" field by field.
class ValueText {
public:
    explicit ValueText(std::string_view typeName) : text_(typeName) { text_ += '('; }

    template <typename T>
    ValueText& field(std::string_view name, const T& value) {
        text_ += first_ ? "" : ", ";
        first_ = false;
        text_ += name;
        text_ += '=';
        text_ += describe(value);
        return *this;
    }

    std::string str() const { return text_ + ')'; }

private:
    std::string text_;
    bool first_ = true;
};

}  // namespace vyn
