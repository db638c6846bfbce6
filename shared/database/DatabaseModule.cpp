/*
 * Wires the trip store into the container: a lookup of VynDb asks the container for the tagged
 * driver, whose provider calls databaseDriver(), and then wraps that driver in the store.
 */
#include "database/DatabaseModule.hpp"

#include "database/DatabaseDriver.hpp"
#include "database/VynDb.hpp"
#include "di/DI.hpp"
#include "di/DIBuilder.hpp"

namespace vyn {

std::shared_ptr<DIModule> makeDatabaseModule() {
    return std::make_shared<DIModule>(
        "database",
        [](DIBuilder& builder) {
            builder.bindProvider<SqlDriver>(
                std::string(kVynDbDriverTag),
                [](DI&) -> DIResult<std::shared_ptr<SqlDriver>> { return databaseDriver(); });
            builder.bindSingleton<VynDb>([](DI& container) -> DIResult<std::shared_ptr<VynDb>> {
                auto driver = container.instance<SqlDriver>(std::string(kVynDbDriverTag));
                // A failed driver lookup becomes the failure of the VynDb lookup, so no store is
                // built without a driver.
                if (!driver) {
                    return driver.error();
                }
                return std::make_shared<VynDb>(std::move(driver).value());
            });
        },
        Overriding::forbidden, std::string());
}

}  // namespace vyn
