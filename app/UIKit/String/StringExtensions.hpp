#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "UIKit/String/StringValidator.hpp"
#include "UIKit/String/ValidatorResponse.hpp"

namespace vyn {

// The text type's additions: the empty-text fallback and the separators lists are joined with.
struct String {
    // String.default: the app layer's fallback text.
    static const std::string& defaultValue();

    enum class Separator { space, dot, hiphen };
    static std::string rawValue(Separator separator);
    static std::optional<Separator> separatorFromRaw(std::string_view text);
};

// Not empty; white space counts.
bool hasValue(std::string_view text);
// The text without `prefix` when it starts with it, otherwise unchanged.
std::string removePrefix(std::string_view text, std::string_view prefix);

// One check: length bounds first (underflow/overflow), then the whole text against the expression. An
// expression that does not compile answers invalid.
ValidatorResponse validate(std::string_view text, const StringValidator& validator);
using StringValidatorSet = std::unordered_set<StringValidator, StringValidatorHash>;
// The compound check: for `and_` a length outside any bounds is invalid; `or_` looks at expressions only.
ValidatorResponse validate(std::string_view text, const StringValidatorSet& validators,
                           PredicateOperation operation);

// The form a password travels in: Base64 of the UTF-8 bytes, CR LF after every 64 characters. Nothing
// when the text is not valid UTF-8.
std::optional<std::string> base64Password(std::string_view text);

}  // namespace vyn
