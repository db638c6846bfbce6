#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/AnyValue.hpp"
#include "foundation/NotificationValue.hpp"
#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSegmentConfiguration.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreSegmentsCompanion;
class Segments;

// A wrapper around the analytics client's shared instance (none before set-up: calls are then skipped and
// only their debug line is written). Made only by the companion.
class VynCoreSegments final : public VynCoreBase {
    struct Token {
        explicit Token() = default;
    };

public:
    using Dictionary = NotificationValue::Dictionary;

    static std::shared_ptr<VynCoreSegmentsCompanion> companion();

    // Whether a set-up client is wrapped.
    bool hasSegment() const;
    void trackName(const std::string& name, const std::optional<Dictionary>& properties,
                   const std::optional<Dictionary>& options) const;
    void identifyUserId(const std::string& userId, const std::optional<Dictionary>& traits,
                        const std::optional<Dictionary>& options) const;
    void screenScreenTitle(const std::string& screenTitle, const std::optional<Dictionary>& properties,
                           const std::optional<Dictionary>& options) const;
    void groupGroupId(const std::string& groupId, const std::optional<Dictionary>& traits,
                      const std::optional<Dictionary>& options) const;
    void aliasUserId(const std::string& userId, const std::optional<Dictionary>& options) const;
    void reset() const;

    VynCoreSegments(Token, std::shared_ptr<const Segments> segments);

private:
    friend class VynCoreSegmentsCompanion;
    std::shared_ptr<const Segments> segments_;
};

class VynCoreSegmentsCompanion final : public VynCoreSingleton<VynCoreSegmentsCompanion> {
public:
    std::shared_ptr<VynCoreSegments> setupWithConfigurationConfiguration(
        const VynCoreSegmentConfiguration& configuration) const;
    // A new wrapper of the client's shared instance; the context is not used.
    std::shared_ptr<VynCoreSegments> sharedContext(const std::optional<AnyValue>& context) const;

    explicit VynCoreSegmentsCompanion(Token) {}
};

}  // namespace vyn
