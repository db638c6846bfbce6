#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventQueue.hpp"
#include "analytics/SEGAnalyticsConfiguration.hpp"
#include "dispatch/DispatchSourceTimer.hpp"
#include "foundation/NotificationValue.hpp"

namespace vyn {

// The analytics client. Events (track, identify, screen, group, alias) are queued on disk and sent as one
// JSON batch per HTTP POST to "<apiHost>/batch", with the write key as the HTTP Basic user name: as soon as
// `flushAt` events are queued, and every `flushInterval` seconds. A batch that fails (no connection, any
// status outside 200-299) stays queued for the next flush; one flush is in flight at a time.
//
// Set up once with `setupWithConfiguration`; `sharedAnalytics()` is null before that. A second set-up keeps
// the queue and takes the new configuration. Main thread only; replies come back on the main queue.
class SEGAnalytics : public std::enable_shared_from_this<SEGAnalytics> {
public:
    using Dictionary = NotificationValue::Dictionary;

    static void setupWithConfiguration(SEGAnalyticsConfiguration configuration);
    static std::shared_ptr<SEGAnalytics> sharedAnalytics();

    // `options` may carry "context" and "integrations", which go into the event as they are.
    void track(const std::string& event, const std::optional<Dictionary>& properties,
               const std::optional<Dictionary>& options);
    void identify(const std::string& userId, const std::optional<Dictionary>& traits,
                  const std::optional<Dictionary>& options);
    void screen(const std::string& screenTitle, const std::optional<Dictionary>& properties,
                const std::optional<Dictionary>& options);
    void group(const std::string& groupId, const std::optional<Dictionary>& traits,
               const std::optional<Dictionary>& options);
    void alias(const std::string& newId, const std::optional<Dictionary>& options);
    // Forgets the identified user and starts a new anonymous id.
    void reset();
    // Sends the oldest queued events now (unless a batch is already in flight).
    void flush();

    const SEGAnalyticsConfiguration& configuration() const { return configuration_; }
    std::size_t queuedEventCount() const { return queue_.size(); }
    bool isFlushing() const { return flushing_; }

    // Drops the shared client (its timer stops); the next set-up starts from the queue file.
    static void resetForTesting();

    explicit SEGAnalytics(SEGAnalyticsConfiguration configuration);

private:
    void configure(SEGAnalyticsConfiguration configuration);
    void startTimer();
    void enqueue(std::string type, const std::vector<std::pair<std::string, std::string>>& texts,
                 const char* payloadKey, const std::optional<Dictionary>& payload,
                 const std::optional<Dictionary>& options);
    void finishFlush(std::size_t sent, bool delivered);

    SEGAnalyticsConfiguration configuration_;
    AnalyticsEventQueue queue_;
    std::shared_ptr<DispatchSourceTimer> timer_;
    std::optional<std::string> userId_;
    std::string anonymousId_;
    bool flushing_ = false;
    // The queue's drop count when the batch in flight was taken: events dropped since then were among it.
    std::size_t droppedAtFlush_ = 0;
};

}  // namespace vyn
