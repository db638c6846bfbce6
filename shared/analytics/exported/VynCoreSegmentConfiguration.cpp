/*
 * Exports SegmentConfiguration as an object with value equality. All state sits in one Fields
 * object, filled by either constructor and read by the accessors, the comparison, the hash and the
 * text form. The defaults and the choice of key stay in SegmentConfiguration, so both forms follow
 * the same rules.
 */
#include "vyncore/VynCoreSegmentConfiguration.hpp"

#include "ValueHash.hpp"
#include "analytics/SegmentConfiguration.hpp"

namespace vyn {

// Defined here so that the class declaration needs only the name. It adds no fields; the inherited
// constructors let make_shared build it with either argument list.
struct VynCoreSegmentConfiguration::Fields : SegmentConfiguration {
    using SegmentConfiguration::SegmentConfiguration;
};

VynCoreSegmentConfiguration::VynCoreSegmentConfiguration(
    std::string writeKey, std::optional<AnyValue> application, bool collectDeviceId,
    bool trackApplicationLifecycleEvents, bool useLifecycleObserver, bool trackDeepLinks,
    std::int32_t flushAt, std::int32_t flushInterval, std::optional<std::string> apiHost)
    : fields_(std::make_shared<Fields>(std::move(writeKey), std::move(application), collectDeviceId,
                                       trackApplicationLifecycleEvents, useLifecycleObserver, trackDeepLinks,
                                       flushAt, flushInterval, std::move(apiHost))) {}

// Rebuilds the internal key pair, android first, and leaves the rest to the short
// SegmentConfiguration constructor. Afterwards writeKey() returns the one key chosen for the
// platform, or an empty text if that key was absent.
VynCoreSegmentConfiguration::VynCoreSegmentConfiguration(const VynCoreSegmentsWriteKey& writeKey,
                                                         std::optional<AnyValue> context)
    : fields_(std::make_shared<Fields>(SegmentsWriteKey{writeKey.android(), writeKey.ios()},
                                       std::move(context))) {}

// The reference points into the Fields object and must not outlive it; the same holds for
// application() and apiHost().
const std::string& VynCoreSegmentConfiguration::writeKey() const {
    return fields_->writeKey;
}
const std::optional<AnyValue>& VynCoreSegmentConfiguration::application() const {
    return fields_->application;
}
bool VynCoreSegmentConfiguration::collectDeviceId() const {
    return fields_->collectDeviceId;
}
bool VynCoreSegmentConfiguration::trackApplicationLifecycleEvents() const {
    return fields_->trackApplicationLifecycleEvents;
}
bool VynCoreSegmentConfiguration::useLifecycleObserver() const {
    return fields_->useLifecycleObserver;
}
bool VynCoreSegmentConfiguration::trackDeepLinks() const {
    return fields_->trackDeepLinks;
}
std::int32_t VynCoreSegmentConfiguration::flushAt() const {
    return fields_->flushAt;
}
std::int32_t VynCoreSegmentConfiguration::flushInterval() const {
    return fields_->flushInterval;
}
const std::optional<std::string>& VynCoreSegmentConfiguration::apiHost() const {
    return fields_->apiHost;
}

// A null pointer or an object of another class fails the cast and compares unequal. Otherwise the
// base parts are compared with the defaulted operator, which covers every field, the write key and
// the application included.
bool VynCoreSegmentConfiguration::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    const auto* configuration = dynamic_cast<const VynCoreSegmentConfiguration*>(other.get());
    return configuration != nullptr && static_cast<const SegmentConfiguration&>(*configuration->fields_) ==
                                           static_cast<const SegmentConfiguration&>(*fields_);
}

// The application is part of the equality but not of the hash. Equal configurations still hash
// alike, as hashed containers require; two that differ only in the application share a hash and
// are told apart by isEqual. A field added to the hash must also take part in the equality.
std::size_t VynCoreSegmentConfiguration::hash() const {
    const auto& f = *fields_;
    // Going through 32 unsigned bits keeps the upper half of a 64-bit size_t zero.
    return static_cast<std::uint32_t>(ValueHash()
                                          .add(f.writeKey)
                                          .add(f.collectDeviceId)
                                          .add(f.trackApplicationLifecycleEvents)
                                          .add(f.useLifecycleObserver)
                                          .add(f.trackDeepLinks)
                                          .add(f.flushAt)
                                          .add(f.flushInterval)
                                          .add(f.apiHost)
                                          .value());
}

// The text starts with "SegmentConfiguration(", the internal type's name, not the name of this
// class.
std::string VynCoreSegmentConfiguration::description() const {
    return fields_->description();
}

}  // namespace vyn
