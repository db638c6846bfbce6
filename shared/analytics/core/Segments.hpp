#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/SEGAnalytics.hpp"
#include "analytics/SegmentConfiguration.hpp"
#include "foundation/AnyValue.hpp"
#include "foundation/NotificationValue.hpp"

namespace vyn {

// A wrapper around the analytics client's shared instance, or around none before the client is set up; then
// every client call is skipped and only the debug line is written. Each call writes one debug line
// ("Segment: Track <name>: <properties> <options>", absent maps as null).
class Segments {
public:
    using Dictionary = NotificationValue::Dictionary;

    // Sets up the client from the configuration and returns a wrapper of it.
    static Segments setupWithConfiguration(const SegmentConfiguration& configuration);
    // A new wrapper of the client's shared instance; the context is not used.
    static Segments shared(const std::optional<AnyValue>& context = std::nullopt);

    const std::shared_ptr<SEGAnalytics>& segment() const { return segment_; }

    // Options, when given, reach the client as {"context": options}.
    void track(const std::string& name, const std::optional<Dictionary>& properties,
               const std::optional<Dictionary>& options) const;
    void identify(const std::string& userId, const std::optional<Dictionary>& traits,
                  const std::optional<Dictionary>& options) const;
    void screen(const std::string& screenTitle, const std::optional<Dictionary>& properties,
                const std::optional<Dictionary>& options) const;
    void group(const std::string& groupId, const std::optional<Dictionary>& traits,
               const std::optional<Dictionary>& options) const;
    void alias(const std::string& userId, const std::optional<Dictionary>& options) const;
    void reset() const;

private:
    explicit Segments(std::shared_ptr<SEGAnalytics> segment) : segment_(std::move(segment)) {}

    std::shared_ptr<SEGAnalytics> segment_;
};

}  // namespace vyn
