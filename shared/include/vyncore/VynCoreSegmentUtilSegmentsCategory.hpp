/*
 * Supplies the category name as a method of a companion object, reached through a stateless
 * holder. The text suits the first argument of VynCoreSegmentUtil's sendEventCategory, which names
 * the track event by it.
 */
#pragma once

#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreSegmentUtilSegmentsCategoryCompanion;

// The event categories; a category is the track event's name.
class VynCoreSegmentUtilSegmentsCategory final : public VynCoreBase {
public:
    VynCoreSegmentUtilSegmentsCategory() = default;
    static std::shared_ptr<VynCoreSegmentUtilSegmentsCategoryCompanion> companion();
};

class VynCoreSegmentUtilSegmentsCategoryCompanion final
    : public VynCoreSingleton<VynCoreSegmentUtilSegmentsCategoryCompanion> {
public:
    // "log"
    std::string LOG() const;

    explicit VynCoreSegmentUtilSegmentsCategoryCompanion(Token) {}
};

}  // namespace vyn
