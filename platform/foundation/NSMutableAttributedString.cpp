#include "foundation/NSMutableAttributedString.hpp"

namespace vyn {

bool NSMutableAttributedString::addAttribute(const Key& key, AnyValue value, NSRange range) {
    return addAttributes({{key, std::move(value)}}, range);
}

bool NSMutableAttributedString::addAttributes(const Attributes& attributes, NSRange range) {
    if (!contains(range)) {
        return false;
    }
    auto [first, last] = isolate(range);
    for (std::size_t i = first; i < last; ++i) {
        for (const auto& [key, value] : attributes) {
            runs_[i].attributes.insert_or_assign(key, value);
        }
    }
    coalesce();
    return true;
}

bool NSMutableAttributedString::setAttributes(const Attributes& attributes, NSRange range) {
    if (!contains(range)) {
        return false;
    }
    auto [first, last] = isolate(range);
    for (std::size_t i = first; i < last; ++i) {
        runs_[i].attributes = attributes;
    }
    coalesce();
    return true;
}

bool NSMutableAttributedString::removeAttribute(const Key& key, NSRange range) {
    if (!contains(range)) {
        return false;
    }
    auto [first, last] = isolate(range);
    for (std::size_t i = first; i < last; ++i) {
        runs_[i].attributes.erase(key);
    }
    coalesce();
    return true;
}

bool NSMutableAttributedString::replaceCharacters(NSRange range, std::string_view text) {
    if (!contains(range)) {
        return false;
    }
    // New text takes the attributes of the first replaced character, else of the one before, else after.
    std::size_t source = range.length > 0 || range.location == 0 ? range.location : range.location - 1;
    replace(range, NSAttributedString(text, attributes(source)));
    return true;
}

bool NSMutableAttributedString::replaceCharacters(NSRange range, const NSAttributedString& text) {
    if (!contains(range)) {
        return false;
    }
    replace(range, text);
    return true;
}

bool NSMutableAttributedString::deleteCharacters(NSRange range) {
    return replaceCharacters(range, NSAttributedString());
}

bool NSMutableAttributedString::insert(const NSAttributedString& text, std::size_t location) {
    return replaceCharacters(NSRange{location, 0}, text);
}

void NSMutableAttributedString::append(const NSAttributedString& text) {
    replace(NSRange{length(), 0}, text);
}

}  // namespace vyn
