/*
 * Gives the key names of an event map as methods of a companion object, so that code filling the
 * map and code reading it can share one spelling. The holder class only leads to the companion.
 */
#pragma once

#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreSegmentUtilSegmentKeyCompanion;

// The keys of a diagnostic event's map.
class VynCoreSegmentUtilSegmentKey final : public VynCoreBase {
public:
    VynCoreSegmentUtilSegmentKey() = default;
    static std::shared_ptr<VynCoreSegmentUtilSegmentKeyCompanion> companion();
};

class VynCoreSegmentUtilSegmentKeyCompanion final
    : public VynCoreSingleton<VynCoreSegmentUtilSegmentKeyCompanion> {
public:
    // "tag"
    std::string TAG() const;
    // "timestamp"
    std::string TIMESTAMP() const;
    // "message"
    std::string MESSAGE() const;

    explicit VynCoreSegmentUtilSegmentKeyCompanion(Token) {}
};

}  // namespace vyn
