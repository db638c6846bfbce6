#pragma once

#include <cstdint>
#include <memory>

#include "sql/SqlSchema.hpp"

namespace vyn {

// The trip store's schema, version 2, kept in the file's user version. Version 1 lacked tripPoint.eventType.
class VynDbSchema final : public SqlSchema {
public:
    static constexpr std::int64_t kVersion = 2;

    std::int64_t version() const override { return kVersion; }
    // Table trip first, then tripPoint.
    SqlResult<void> create(SqlDriver& driver) const override;
    // Adds tripPoint.eventType when going from version 1 (or below) to 2 (or above); nothing otherwise.
    SqlResult<void> migrate(SqlDriver& driver, std::int64_t oldVersion,
                            std::int64_t newVersion) const override;

    // The one schema object, shared by every driver of the store.
    static const std::shared_ptr<const VynDbSchema>& shared();
};

}  // namespace vyn
