#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"

namespace vyn {

// The kind of a stored trip point; its name is what the store keeps. One shared object per entry.
class VynCoreEventType final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreEventType> location();
    static std::shared_ptr<VynCoreEventType> startTrip();
    static std::shared_ptr<VynCoreEventType> endTrip();
    static std::shared_ptr<VynCoreEventType> falseTrip();
    static std::shared_ptr<VynCoreEventType> gpsOn();
    static std::shared_ptr<VynCoreEventType> gpsOff();
    // All six entries, in declaration order.
    static std::vector<std::shared_ptr<VynCoreEventType>> values();

    VynCoreEventType(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreEventType>>& entries();
};

}  // namespace vyn
