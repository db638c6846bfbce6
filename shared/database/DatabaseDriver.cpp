#include "database/DatabaseDriver.hpp"

#include <string>

#include "Constants.hpp"
#include "Log.hpp"
#include "database/VynDbSchema.hpp"
#include "foundation/SandboxPaths.hpp"

namespace vyn {

std::filesystem::path databasePath() {
    return SandboxPaths::applicationSupportDirectory() / "databases" / Constants::DB::DATABASE_NAME;
}

std::shared_ptr<SqlDriver> databaseDriver() {
    return databaseDriver(databasePath());
}

std::shared_ptr<SqlDriver> databaseDriver(const std::filesystem::path& file) {
    std::string failure;
    if (!SandboxPaths::createPrivateDirectories(file.parent_path(), &failure)) {
        // The driver's first statement fails and reports; nothing more to do here.
        Log::e("Could not create the trip store's folder: " + failure);
    }
    SqlDriverConfiguration configuration;
    configuration.path = file.string();
    configuration.busyTimeout = std::chrono::milliseconds(5000);
    configuration.journalMode = "WAL";
    configuration.foreignKeys = false;
    // A phone's disk may be nearly full: the log stays small enough to leave the file room to grow.
    configuration.walCheckpointPages = 256;
    configuration.schema = VynDbSchema::shared();
    // A location history: the user's alone. A damaged file must not stop recording for good.
    configuration.fileMode = 0600;
    configuration.replaceDamagedFile = true;
    return std::make_shared<SqlDriver>(std::move(configuration));
}

}  // namespace vyn
