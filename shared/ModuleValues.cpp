/*
 * Owns the module-level values in one function-local static and fills it once. The value accessors
 * go through started(), which runs start-up before they dereference a pointer; the start-up order
 * is read straight from the struct, so asking for it does not trigger start-up.
 */
#include "ModuleValues.hpp"

#include <memory>
#include <mutex>

#include "IOSDateTimeFormatter.hpp"
#include "IOSNotification.hpp"
#include "IOSSharedPrefs.hpp"
#include "database/DatabaseModule.hpp"
#include "di/DIContainer.hpp"

namespace vyn {
namespace {

struct Values {
    std::vector<std::string> order;
    std::shared_ptr<DI> di;
    std::shared_ptr<DIModule> databaseModule;
    std::unique_ptr<VYNJson> json;
    std::unique_ptr<IOSDateTimeFormatter> dateTimeFormatter;
    std::unique_ptr<IOSNotification> observer;
    PlatformType platform = PlatformType::ios;
    std::unique_ptr<IOSSharedPrefs> sharedPreference;
};

Values& values() {
    static Values instance;
    return instance;
}

// Waits for a start-up already running on another thread, so its caller sees the values complete.
Values& started() {
    startModule();
    return values();
}

}  // namespace

void startModule() {
    static std::once_flag once;
    // If a step throws, the flag stays unset and the next call begins again from di.
    std::call_once(once, [] {
        // Uses values() and not started(), which would enter the same once_flag from inside its
        // own call.
        auto& v = values();
        v.di = makeDIContainer();
        // Each name is added after its value is set, so the list shows how far start-up got.
        v.order.emplace_back("di");
        v.databaseModule = makeDatabaseModule();
        v.order.emplace_back("databaseModule");
        v.json = std::make_unique<VYNJson>();
        v.order.emplace_back("json");
        v.dateTimeFormatter = std::make_unique<IOSDateTimeFormatter>();
        v.order.emplace_back("dateTimeFormatter");
        v.observer = std::make_unique<IOSNotification>();
        v.order.emplace_back("Observer");
        v.platform = PlatformType::ios;
        v.order.emplace_back("platform");
        v.sharedPreference = std::make_unique<IOSSharedPrefs>();
        v.order.emplace_back("sharedPreference");
    });
}

DI& di() {
    return *started().di;
}

const DIModule& databaseModule() {
    return *started().databaseModule;
}

const VYNJson& json() {
    return *started().json;
}

const VYNDateTimeFormatter& dateTimeFormatter() {
    return *started().dateTimeFormatter;
}

const ObservableSettings& Observer() {
    return *started().observer;
}

PlatformType platform() {
    return started().platform;
}

SharedPrefs& sharedPreference() {
    return *started().sharedPreference;
}

std::vector<std::string> moduleStartupOrderForTesting() {
    return values().order;
}

}  // namespace vyn
