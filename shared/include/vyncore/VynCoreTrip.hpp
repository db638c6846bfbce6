#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

struct Trip;

// A row of the trip store's table trip: the trip id and its start instant (ISO-8601 UTC text, or none). An
// immutable value object, equal and hashed by value, printed as "Trip [", "  id: ...", "  started_at: ...",
// "]" on separate lines.
class VynCoreTrip final : public VynCoreBase {
public:
    using Value = const Trip;

    VynCoreTrip(std::string id, std::optional<std::string> started_at);
    // A face over the layer's own row.
    explicit VynCoreTrip(std::shared_ptr<const Trip> value);

    const std::string& id() const;
    const std::optional<std::string>& started_at() const;
    const std::string& component1() const { return id(); }
    const std::optional<std::string>& component2() const { return started_at(); }

    // A new row with the given values.
    std::shared_ptr<VynCoreTrip> doCopyId(std::string id, std::optional<std::string> started_at) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    const std::shared_ptr<const Trip>& value() const { return value_; }

private:
    std::shared_ptr<const Trip> value_;
};

}  // namespace vyn
