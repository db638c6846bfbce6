#pragma once

#include <memory>

#include "sql/SqlDriver.hpp"
#include "sql/SqlSchema.hpp"
#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreTripPointQueries.hpp"
#include "vyncore/VynCoreTripQueries.hpp"

namespace vyn {

class VynDb;
class VynCoreVynDbCompanion;

// The trip store object over one driver, with its two statement sets. Main thread only.
class VynCoreVynDb final : public VynCoreBase {
public:
    explicit VynCoreVynDb(std::shared_ptr<VynDb> db);

    const std::shared_ptr<VynCoreTripQueries>& tripQueries() const { return tripQueries_; }
    const std::shared_ptr<VynCoreTripPointQueries>& tripPointQueries() const { return tripPointQueries_; }

    static std::shared_ptr<VynCoreVynDbCompanion> companion();

    const std::shared_ptr<VynDb>& db() const { return db_; }

private:
    std::shared_ptr<VynDb> db_;
    std::shared_ptr<VynCoreTripQueries> tripQueries_;
    std::shared_ptr<VynCoreTripPointQueries> tripPointQueries_;
};

// The class-level singleton of VynCoreVynDb: makes store objects and gives the store's schema.
class VynCoreVynDbCompanion final : public VynCoreSingleton<VynCoreVynDbCompanion> {
public:
    explicit VynCoreVynDbCompanion(Token) {}

    // A new store object whose statements run on `driver`.
    std::shared_ptr<VynCoreVynDb> invokeDriver(std::shared_ptr<SqlDriver> driver) const;
    // Version 2: creates both tables, migrates from version 1.
    std::shared_ptr<const SqlSchema> Schema() const;
};

}  // namespace vyn
