#pragma once

#include <memory>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreVynDb.hpp"

namespace vyn {

class DatabaseProvider;

// Holds one trip store object over a connection of its own, made with the provider. Main thread only.
class VynCoreDatabaseProvider final : public VynCoreBase {
public:
    VynCoreDatabaseProvider();

    // The same store object on every call.
    const std::shared_ptr<VynCoreVynDb>& getVynDatabase() const { return database_; }

private:
    std::shared_ptr<VynCoreVynDb> database_;
};

}  // namespace vyn
