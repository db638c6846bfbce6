#pragma once

#include <string>
#include <vector>

#include "ObservableSettings.hpp"
#include "PlatformType.hpp"
#include "SharedPrefs.hpp"
#include "VYNDateTimeFormatter.hpp"
#include "di/DI.hpp"
#include "di/DIModule.hpp"
#include "network/requestsender/VYNJson.hpp"

namespace vyn {

// The layer's seven module-level values. The first touch of any exported class (or of any accessor below)
// runs the module start-up once per process, guarded against two threads arriving together; it creates, in
// this order: di, databaseModule, json, dateTimeFormatter, Observer, platform, sharedPreference. Start-up
// reads no file, opens no database, touches no default, posts nothing and sends nothing. Read on the main
// thread.
void startModule();

DI& di();
const DIModule& databaseModule();
const VYNJson& json();
const VYNDateTimeFormatter& dateTimeFormatter();
const ObservableSettings& Observer();
PlatformType platform();
SharedPrefs& sharedPreference();

// The names of the values in the order start-up created them; empty before start-up.
std::vector<std::string> moduleStartupOrderForTesting();

}  // namespace vyn
