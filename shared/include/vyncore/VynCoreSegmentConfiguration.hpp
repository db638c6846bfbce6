#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/AnyValue.hpp"
#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSegmentsWriteKey.hpp"

namespace vyn {

// How the analytics client is set up. A value object; its text form leaves the write key out.
class VynCoreSegmentConfiguration final : public VynCoreBase {
public:
    VynCoreSegmentConfiguration(std::string writeKey, std::optional<AnyValue> application,
                                bool collectDeviceId, bool trackApplicationLifecycleEvents,
                                bool useLifecycleObserver, bool trackDeepLinks, std::int32_t flushAt,
                                std::int32_t flushInterval, std::optional<std::string> apiHost);
    // The platform's key, the context, every flag false, a flush after 20 events or every 30 s, no API host.
    VynCoreSegmentConfiguration(const VynCoreSegmentsWriteKey& writeKey, std::optional<AnyValue> context);

    const std::string& writeKey() const;
    const std::optional<AnyValue>& application() const;
    bool collectDeviceId() const;
    bool trackApplicationLifecycleEvents() const;
    bool useLifecycleObserver() const;
    bool trackDeepLinks() const;
    std::int32_t flushAt() const;
    std::int32_t flushInterval() const;
    const std::optional<std::string>& apiHost() const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

private:
    struct Fields;
    std::shared_ptr<const Fields> fields_;
};

}  // namespace vyn
