#pragma once

#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

class VynCoreSegmentUtilSegmentKeyCompanion;

// The keys of a diagnostic event's map.
class VynCoreSegmentUtilSegmentKey final : public VynCoreBase {
public:
    VynCoreSegmentUtilSegmentKey() = default;
    static std::shared_ptr<VynCoreSegmentUtilSegmentKeyCompanion> companion();
};

class VynCoreSegmentUtilSegmentKeyCompanion final : public VynCoreBase {
    struct Token {};

public:
    static std::shared_ptr<VynCoreSegmentUtilSegmentKeyCompanion> companion();
    static std::shared_ptr<VynCoreSegmentUtilSegmentKeyCompanion> shared() { return companion(); }

    // "tag"
    std::string TAG() const;
    // "timestamp"
    std::string TIMESTAMP() const;
    // "message"
    std::string MESSAGE() const;

    explicit VynCoreSegmentUtilSegmentKeyCompanion(Token) {}
};

}  // namespace vyn
