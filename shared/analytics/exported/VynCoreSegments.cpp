/*
 * Exports the Segments wrapper. The companion creates instances, either by setting the client up
 * or by wrapping the current shared client, and each instance forwards its calls to the Segments
 * object it holds. Skipping calls without a client, nesting the options and writing the debug
 * lines all happen in that inner object.
 */
#include "vyncore/VynCoreSegments.hpp"

#include "analytics/core/Segments.hpp"

namespace vyn {

// make_shared needs a constructor it can reach, so the Token argument marks the calls that come
// from the companion's factories. The pointer must not be null, since the methods use it without a
// check.
VynCoreSegments::VynCoreSegments(Token, std::shared_ptr<const Segments> segments)
    : segments_(std::move(segments)) {}

std::shared_ptr<VynCoreSegmentsCompanion> VynCoreSegments::companion() {
    return VynCoreSegmentsCompanion::companion();
}

// Tells whether this wrapper found a client when it was made. The answer does not change after a
// later setup; ask a wrapper made afterwards.
bool VynCoreSegments::hasSegment() const {
    return segments_->segment() != nullptr;
}

void VynCoreSegments::trackName(const std::string& name, const std::optional<Dictionary>& properties,
                                const std::optional<Dictionary>& options) const {
    segments_->track(name, properties, options);
}

void VynCoreSegments::identifyUserId(const std::string& userId, const std::optional<Dictionary>& traits,
                                     const std::optional<Dictionary>& options) const {
    segments_->identify(userId, traits, options);
}

void VynCoreSegments::screenScreenTitle(const std::string& screenTitle,
                                        const std::optional<Dictionary>& properties,
                                        const std::optional<Dictionary>& options) const {
    segments_->screen(screenTitle, properties, options);
}

void VynCoreSegments::groupGroupId(const std::string& groupId, const std::optional<Dictionary>& traits,
                                   const std::optional<Dictionary>& options) const {
    segments_->group(groupId, traits, options);
}

void VynCoreSegments::aliasUserId(const std::string& userId, const std::optional<Dictionary>& options) const {
    segments_->alias(userId, options);
}

void VynCoreSegments::reset() const {
    segments_->reset();
}

std::shared_ptr<VynCoreSegments> VynCoreSegmentsCompanion::setupWithConfigurationConfiguration(
    const VynCoreSegmentConfiguration& configuration) const {
    // Copies the exported configuration field by field through the full constructor, so no default
    // is applied again. The order matters: the four flags share one type, as do flushAt and
    // flushInterval, and a swapped pair would still compile.
    const SegmentConfiguration internal(
        configuration.writeKey(), configuration.application(), configuration.collectDeviceId(),
        configuration.trackApplicationLifecycleEvents(), configuration.useLifecycleObserver(),
        configuration.trackDeepLinks(), configuration.flushAt(), configuration.flushInterval(),
        configuration.apiHost());
    // The setup runs while the arguments are evaluated, so the returned object already wraps the
    // instance present after setup.
    return std::make_shared<VynCoreSegments>(
        VynCoreSegments::Token{},
        std::make_shared<const Segments>(Segments::setupWithConfiguration(internal)));
}

// The context is handed on but has no effect on the result. Each call makes a new wrapper around
// the client present at that moment.
std::shared_ptr<VynCoreSegments> VynCoreSegmentsCompanion::sharedContext(
    const std::optional<AnyValue>& context) const {
    return std::make_shared<VynCoreSegments>(VynCoreSegments::Token{},
                                             std::make_shared<const Segments>(Segments::shared(context)));
}

}  // namespace vyn
