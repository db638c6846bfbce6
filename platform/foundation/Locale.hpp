#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// A language and region whose conventions formatters and case mapping follow, named by an ICU/POSIX-style
// identifier such as "en_US" or "en_IN". A value type.
class Locale {
public:
    explicit Locale(std::string identifier);

    // The device's locale: the one set with setCurrent, else the one $LC_ALL or $LANG names (encoding and
    // modifier dropped: "de_DE.UTF-8" is "de_DE"), else "en_US_POSIX" (also for "C" and "POSIX").
    static Locale current();
    // Overrides the device's locale; nothing goes back to the environment. Thread-safe.
    static void setCurrent(std::optional<Locale> locale);

    const std::string& identifier() const { return identifier_; }

    bool operator==(const Locale&) const = default;

private:
    std::string identifier_;
};

}  // namespace vyn
