/*
 * Works out the current locale: an override set by the host comes first, then the environment,
 * then a fixed default. The environment is read again on each call that finds no override.
 */
#include "foundation/Locale.hpp"

#include <cstdlib>

#include "foundation/DeviceOverride.hpp"

namespace vyn {
namespace {

DeviceOverride<Locale>& localeSetByHost() {
    static DeviceOverride<Locale> instance;
    return instance;
}

std::string fromEnvironment() {
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string identifier(value);
        identifier = identifier.substr(0, identifier.find_first_of(".@"));
        // This ends the search instead of trying the next variable: LC_ALL=C.UTF-8 with LANG=de_DE
        // gives "en_US_POSIX", not "de_DE".
        if (identifier.empty() || identifier == "C" || identifier == "POSIX") {
            break;
        }
        return identifier;
    }
    return "en_US_POSIX";
}

}  // namespace

Locale::Locale(std::string identifier) : identifier_(std::move(identifier)) {}

Locale Locale::current() {
    if (auto set = localeSetByHost().get()) {
        return *set;
    }
    return Locale(fromEnvironment());
}

void Locale::setCurrent(std::optional<Locale> locale) {
    localeSetByHost().set(std::move(locale));
}

}  // namespace vyn
