#include "foundation/Locale.hpp"

#include <cstdlib>
#include <mutex>

namespace vyn {
namespace {

struct Override {
    std::mutex mutex;
    std::optional<Locale> locale;
};

Override& override() {
    static Override instance;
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
    {
        auto& o = override();
        std::lock_guard lock(o.mutex);
        if (o.locale) {
            return *o.locale;
        }
    }
    return Locale(fromEnvironment());
}

void Locale::setCurrent(std::optional<Locale> locale) {
    auto& o = override();
    std::lock_guard lock(o.mutex);
    o.locale = std::move(locale);
}

}  // namespace vyn
