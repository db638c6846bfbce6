#pragma once

#include <memory>

#include "database/VynDb.hpp"

namespace vyn {

// Holds one trip store object over a driver of its own, made with the provider.
class DatabaseProvider {
public:
    DatabaseProvider();

    // The same store object on every call.
    const std::shared_ptr<VynDb>& getVynDatabase() const { return database_; }

private:
    std::shared_ptr<VynDb> database_;
};

}  // namespace vyn
