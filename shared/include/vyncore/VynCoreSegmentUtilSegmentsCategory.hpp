#pragma once

#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

class VynCoreSegmentUtilSegmentsCategoryCompanion;

// The event categories; a category is the track event's name.
class VynCoreSegmentUtilSegmentsCategory final : public VynCoreBase {
public:
    VynCoreSegmentUtilSegmentsCategory() = default;
    static std::shared_ptr<VynCoreSegmentUtilSegmentsCategoryCompanion> companion();
};

class VynCoreSegmentUtilSegmentsCategoryCompanion final : public VynCoreBase {
    struct Token {};

public:
    static std::shared_ptr<VynCoreSegmentUtilSegmentsCategoryCompanion> companion();
    static std::shared_ptr<VynCoreSegmentUtilSegmentsCategoryCompanion> shared() { return companion(); }

    // "log"
    std::string LOG() const;

    explicit VynCoreSegmentUtilSegmentsCategoryCompanion(Token) {}
};

}  // namespace vyn
