/*
 * Turns each analytics call into one finished JSON text, queues it, and posts queued texts in
 * batches. The public event methods go through `enqueue`, which calls `flush` once enough events
 * wait; a timer calls it as well. `flush` only copies events from the queue, and `finishFlush`
 * removes them after a successful reply, so a failed batch is still there to send again.
 * `flushing_` is set between the two, which keeps a second batch from taking the same events.
 */
#include "analytics/SEGAnalytics.hpp"

#include <chrono>
#include <cmath>

#include "dispatch/DispatchQueue.hpp"
#include "foundation/Base64.hpp"
#include "foundation/Date.hpp"
#include "foundation/UUID.hpp"
#include "json/JsonWriter.hpp"
#include "log/Logger.hpp"
#include "net/HttpClient.hpp"

namespace vyn {
namespace {

std::shared_ptr<SEGAnalytics>& sharedSlot() {
    static std::shared_ptr<SEGAnalytics> instance;
    return instance;
}

// Declared ahead because values nest: the two writers call each other for dictionaries within
// dictionaries or lists.
void writeValue(JsonWriter& writer, const NotificationValue& value);

void writeDictionary(JsonWriter& writer, const NotificationValue::Dictionary& dictionary) {
    writer.beginObject();
    for (const auto& [key, value] : dictionary) {
        writer.key(key);
        writeValue(writer, value);
    }
    writer.endObject();
}

void writeValue(JsonWriter& writer, const NotificationValue& value) {
    if (const auto* flag = value.boolValue()) {
        writer.boolean(*flag);
    } else if (const auto* integer = value.integerValue()) {
        writer.integer(*integer);
    } else if (const auto* number = value.doubleValue()) {
        if (!writer.number(*number)) {
            writer.null();  // NaN and the infinities have no JSON form.
        }
    } else if (const auto* text = value.stringValue()) {
        writer.string(*text);
    } else if (const auto* list = value.listValue()) {
        writer.beginArray();
        for (const auto& element : *list) {
            writeValue(writer, element);
        }
        writer.endArray();
    } else if (const auto* dictionary = value.dictionaryValue()) {
        writeDictionary(writer, *dictionary);
    } else {
        writer.null();  // Null, and boxed platform objects, which have no JSON form.
    }
}

}  // namespace

void SEGAnalytics::setupWithConfiguration(SEGAnalyticsConfiguration configuration) {
    auto& shared = sharedSlot();
    if (shared) {
        shared->configure(std::move(configuration));
        return;
    }
    shared = std::make_shared<SEGAnalytics>(std::move(configuration));
    // Not done in the constructor: `weak_from_this` gives an empty pointer until the shared
    // pointer owns the client, and the timer would then never flush.
    shared->startTimer();
}

std::shared_ptr<SEGAnalytics> SEGAnalytics::sharedAnalytics() {
    return sharedSlot();
}

void SEGAnalytics::resetForTesting() {
    auto& shared = sharedSlot();
    // The timer is cancelled explicitly because a caller may still hold the client, which would
    // keep it alive and flushing.
    if (shared && shared->timer_) {
        shared->timer_->cancel();
    }
    shared.reset();
}

SEGAnalytics::SEGAnalytics(SEGAnalyticsConfiguration configuration)
    : configuration_(std::move(configuration)),
      queue_(configuration_.queueFile, configuration_.maxQueueSize),
      anonymousId_(UUID().UUIDString()) {}

// The queue keeps the file and capacity it was built with. The other settings are read at each
// use, except the interval, which needs the timer started anew.
void SEGAnalytics::configure(SEGAnalyticsConfiguration configuration) {
    configuration_ = std::move(configuration);
    startTimer();
}

void SEGAnalytics::startTimer() {
    if (timer_) {
        timer_->cancel();
    }
    // An interval below one second is raised to one second: 0.2 becomes 1.0. The first flush comes
    // one full interval after the start.
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(configuration_.flushInterval, 1.0)));
    timer_ = DispatchSourceTimer::make(DispatchQueue::main());
    timer_->schedule(Clock::currentTime() + interval, interval);
    // The client owns the timer and the timer owns this handler, so a strong pointer here would
    // keep the client alive for good.
    std::weak_ptr<SEGAnalytics> weak = weak_from_this();
    timer_->setEventHandler([weak] {
        if (auto self = weak.lock()) {
            self->flush();
        }
    });
    timer_->resume();
}

void SEGAnalytics::track(const std::string& event, const std::optional<Dictionary>& properties,
                         const std::optional<Dictionary>& options) {
    enqueue("track", {{"event", event}}, "properties", properties, options);
}

void SEGAnalytics::identify(const std::string& userId, const std::optional<Dictionary>& traits,
                            const std::optional<Dictionary>& options) {
    // Set before queueing, so that the identify event itself already carries the new user id.
    userId_ = userId;
    enqueue("identify", {}, "traits", traits, options);
}

void SEGAnalytics::screen(const std::string& screenTitle, const std::optional<Dictionary>& properties,
                          const std::optional<Dictionary>& options) {
    enqueue("screen", {{"name", screenTitle}}, "properties", properties, options);
}

void SEGAnalytics::group(const std::string& groupId, const std::optional<Dictionary>& traits,
                         const std::optional<Dictionary>& options) {
    enqueue("group", {{"groupId", groupId}}, "traits", traits, options);
}

void SEGAnalytics::alias(const std::string& newId, const std::optional<Dictionary>& options) {
    // Read before `userId_` is overwritten. Without an identified user the anonymous id is the
    // previous one; the event then carries the new id as "userId".
    const std::string previousId = userId_.value_or(anonymousId_);
    userId_ = newId;
    enqueue("alias", {{"previousId", previousId}}, nullptr, std::nullopt, options);
}

// Events already queued keep the ids they were written with, since `enqueue` puts them into the
// text.
void SEGAnalytics::reset() {
    userId_.reset();
    anonymousId_ = UUID().UUIDString();
}

void SEGAnalytics::enqueue(std::string type, const std::vector<std::pair<std::string, std::string>>& texts,
                           const char* payloadKey, const std::optional<Dictionary>& payload,
                           const std::optional<Dictionary>& options) {
    JsonWriter writer;
    writer.beginObject();
    writer.key("type");
    writer.string(type);
    for (const auto& [key, text] : texts) {
        writer.key(key);
        writer.string(text);
    }
    // A null key leaves the payload out, as `alias` does; an absent payload under a given key is
    // written as an empty object.
    if (payloadKey != nullptr) {
        writer.key(payloadKey);
        writeDictionary(writer, payload.value_or(Dictionary{}));
    }
    if (options) {
        // Other keys in `options` are ignored.
        for (const char* key : {"context", "integrations"}) {
            if (const auto* value = options->find(key)) {
                writer.key(key);
                writeValue(writer, *value);
            }
        }
    }
    writer.key("anonymousId");
    writer.string(anonymousId_);
    if (userId_) {
        writer.key("userId");
        writer.string(*userId_);
    }
    // The id and time are fixed here, once per event, so a batch sent again repeats them. "sentAt"
    // is made anew by each `flush`.
    writer.key("messageId");
    writer.string(UUID().UUIDString());
    writer.key("timestamp");
    writer.string(Date().iso8601String());
    writer.endObject();

    queue_.push(writer.take());
    if (queue_.size() >= configuration_.flushAt) {
        flush();
    }
}

void SEGAnalytics::flush() {
    // Without a write key events still gather in the queue, up to its capacity, and go out once a
    // later configuration brings one.
    if (flushing_ || queue_.empty() || configuration_.writeKey.empty()) {
        return;
    }
    const auto events = queue_.front(configuration_.maxBatchSize);
    std::string body = "{\"batch\":[";
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The events are already JSON objects, so they are joined with commas and not encoded
        // again.
        body += (i == 0 ? "" : ",") + events[i];
    }
    JsonWriter sentAt;
    sentAt.string(Date().iso8601String());
    body += "],\"sentAt\":" + sentAt.take() + "}";

    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = configuration_.apiHost + "/batch";
    // Basic authentication encodes "user:password"; the password is empty but the colon must stay.
    // A key "abc" is sent as the Base64 of "abc:", which is "YWJjOg==".
    request.headers = {{"Authorization", "Basic " + Base64::encode(configuration_.writeKey + ":")}};
    request.jsonBody = std::move(body);

    flushing_ = true;
    // Noted together with the copy of the batch, so that `finishFlush` can tell which drops came
    // later.
    droppedAtFlush_ = queue_.droppedCount();
    std::weak_ptr<SEGAnalytics> weak = weak_from_this();
    const std::size_t sent = events.size();
    HttpClient().send(std::move(request), [weak, sent](HttpResult result) {
        const bool delivered =
            result.hasResponse() && result.response().status >= 200 && result.response().status <= 299;
        if (!delivered) {
            Logger::w(result.hasResponse()
                          ? "Analytics batch refused with status " + std::to_string(result.response().status)
                          : "Analytics batch not sent: " + result.error().description());
        }
        // The client may be gone when the reply comes; then nothing is removed and the events stay
        // in the queue file.
        if (auto self = weak.lock()) {
            self->finishFlush(sent, delivered);
        }
    });
}

void SEGAnalytics::finishFlush(std::size_t sent, bool delivered) {
    flushing_ = false;
    if (!delivered) {
        return;
    }
    // Drops take the oldest events, which are the ones in the batch, so they must not be removed
    // twice. With 20 sent and 3 dropped since, 17 are popped; with 25 dropped, none, and the
    // comparison keeps the unsigned subtraction from wrapping.
    const std::size_t droppedSince = queue_.droppedCount() - droppedAtFlush_;
    queue_.popFront(sent > droppedSince ? sent - droppedSince : 0);
    // Sends a backlog batch after batch until fewer than `flushAt` remain. A failure returns above
    // instead, leaving the retry to the timer or the next event.
    if (queue_.size() >= configuration_.flushAt) {
        flush();
    }
}

}  // namespace vyn
