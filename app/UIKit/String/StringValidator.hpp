/*
 * Holds a text check as a plain value: its kind, perhaps length bounds, and the expression of a
 * custom check. New validators come from the named factories, which decide which kinds carry
 * bounds. Expression, hash and equality are worked out from the fields on each call, and the hash
 * functor at the end lets validators be stored in an unordered set.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace vyn {

// A check of typed text: a regular expression and, for some kinds, inclusive length bounds.
class StringValidator {
public:
    // Selects the expression in regex(), so a new kind needs a case there.
    enum class Kind {
        email,
        name,
        username,
        phone,
        numericOnly,
        alphabetsOnly,
        alphaNumeric,
        beginsWithAlphabet,
        month,
        anything,
        custom,
        ifsc,
    };
    // Both ends are allowed: 3 and 5 admit the lengths 3, 4 and 5. The defaulted comparison is
    // what lets the validator's own operator== compare two optional ranges.
    struct LengthRange {
        int min = 0;
        int max = 0;
        bool operator==(const LengthRange&) const = default;
    };

    static StringValidator email() { return StringValidator(Kind::email); }
    static StringValidator name() { return StringValidator(Kind::name); }
    // The bounds are stored as given and written into the expression, so the caller keeps min at
    // or below max.
    static StringValidator username(int min, int max) {
        return StringValidator(Kind::username, LengthRange{min, max});
    }
    static StringValidator phone() { return StringValidator(Kind::phone); }
    // These bounds stay out of the expression, so matching regex() alone does not enforce them.
    static StringValidator numericOnly(int min, int max) {
        return StringValidator(Kind::numericOnly, LengthRange{min, max});
    }
    static StringValidator alphabetsOnly(int min, int max) {
        return StringValidator(Kind::alphabetsOnly, LengthRange{min, max});
    }
    static StringValidator alphaNumeric() { return StringValidator(Kind::alphaNumeric); }
    static StringValidator beginsWithAlphabet() { return StringValidator(Kind::beginsWithAlphabet); }
    static StringValidator month() { return StringValidator(Kind::month); }
    static StringValidator anything(int min, int max) {
        return StringValidator(Kind::anything, LengthRange{min, max});
    }
    // Carries no bounds, so a single check against it never answers underflow or overflow.
    static StringValidator custom(std::string regex) {
        StringValidator validator(Kind::custom);
        validator.custom_ = std::move(regex);
        return validator;
    }
    static StringValidator ifsc() { return StringValidator(Kind::ifsc); }

    Kind kind() const { return kind_; }
    std::string regex() const;
    std::optional<LengthRange> lengthRange() const;
    std::size_t zhashValue() const;

    // username and anything compare by their bounds; every other pairing by the expression text, so a
    // custom validator equals a named one with the same expression.
    bool operator==(const StringValidator& other) const;

private:
    // Private, so that username and anything cannot be made without the range that regex()
    // dereferences.
    explicit StringValidator(Kind kind, std::optional<LengthRange> range = std::nullopt)
        : kind_(kind), range_(range) {}

    Kind kind_;
    // Set for username, numericOnly, alphabetsOnly and anything; empty for the other kinds.
    std::optional<LengthRange> range_;
    // Filled by custom() after construction and read by regex() for that kind alone.
    std::string custom_;
};

struct StringValidatorHash {
    std::size_t operator()(const StringValidator& validator) const { return validator.zhashValue(); }
};

}  // namespace vyn
