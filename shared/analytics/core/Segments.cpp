/*
 * Sends analytics calls to the shared client and mirrors each one in the debug log. Setup copies
 * the supported settings into the client's own configuration and then wraps the shared instance.
 * Each later call goes to the client if the wrapper holds one, with its options nested under
 * "context", and then writes its debug line either way. The helpers at the top render the maps for
 * those lines.
 */
#include "analytics/core/Segments.hpp"

#include "Log.hpp"
#include "ValueText.hpp"

namespace vyn {
namespace {

// Declared ahead because maps and values describe each other: a map prints its values, and a value
// may be a map again.
std::string describeValue(const NotificationValue& value);

// An absent map prints as "null" and an empty one as "{}", so the two can be told apart in the
// log.
std::string describeMap(const std::optional<NotificationValue::Dictionary>& map) {
    if (!map) {
        return "null";
    }
    std::string text = "{";
    for (const auto& [key, value] : *map) {
        // A length of 1 means that only the opening brace is there, so the first entry gets no
        // separator: a=1 and b=null give "{a=1, b=null}".
        text += (text.size() == 1 ? "" : ", ") + key + "=" + describeValue(value);
    }
    return text + "}";
}

// Tries one kind after another and prints the first that matches. Strings are not quoted, so the
// text "null" and a null value look alike. Nested maps and lists recurse, which makes the depth of
// the recursion the depth of the data.
std::string describeValue(const NotificationValue& value) {
    if (const auto* text = value.stringValue()) {
        return *text;
    }
    if (const auto* integer = value.integerValue()) {
        return describe(*integer);
    }
    if (const auto* number = value.doubleValue()) {
        return describe(*number);
    }
    if (const auto* flag = value.boolValue()) {
        return describe(*flag);
    }
    if (const auto* map = value.dictionaryValue()) {
        return describeMap(*map);
    }
    if (const auto* list = value.listValue()) {
        std::string text = "[";
        for (std::size_t i = 0; i < list->size(); ++i) {
            text += (i == 0 ? "" : ", ") + describeValue((*list)[i]);
        }
        return text + "]";
    }
    // Reached by values of none of the kinds above: null has its own word, and the rest share a
    // marker that shows no content.
    return value.isNull() ? "null" : "<object>";
}

// Wraps the options for the client: {a: 1} becomes {"context": {a: 1}}. Absent options stay
// absent, while an empty map still yields a "context" entry with an empty map in it.
std::optional<NotificationValue::Dictionary> clientOptions(
    const std::optional<NotificationValue::Dictionary>& options) {
    if (!options) {
        return std::nullopt;
    }
    return NotificationValue::Dictionary{{"context", *options}};
}

}  // namespace

Segments Segments::setupWithConfiguration(const SegmentConfiguration& configuration) {
    auto client = SEGAnalyticsConfiguration::configurationWithWriteKey(configuration.writeKey);
    client.trackApplicationLifecycleEvents = configuration.trackApplicationLifecycleEvents;
    // The client takes the interval as a double and the event count as unsigned, hence the two
    // casts; the default 30 becomes 30.0.
    client.flushInterval = static_cast<double>(configuration.flushInterval);
    client.flushAt = static_cast<unsigned>(configuration.flushAt);
    client.trackDeepLinks = configuration.trackDeepLinks;
    SEGAnalytics::setupWithConfiguration(std::move(client));
    // The wrapper is made after the client's setup because it takes the shared instance at that
    // moment.
    return shared();
}

Segments Segments::shared(const std::optional<AnyValue>&) {
    // The pointer is fetched once and kept. A wrapper made before setup therefore stays without a
    // client even after setup; a new one has to be requested.
    return Segments(SEGAnalytics::sharedAnalytics());
}

void Segments::track(const std::string& name, const std::optional<Dictionary>& properties,
                     const std::optional<Dictionary>& options) const {
    if (segment_) {
        segment_->track(name, properties, clientOptions(options));
    }
    // The line shows the options as the caller gave them, without the "context" level. For the
    // name "log", one property and no options it reads "Segment: Track log: {tag=x} null".
    Log::d("Segment: Track " + name + ": " + describeMap(properties) + " " + describeMap(options));
}

void Segments::identify(const std::string& userId, const std::optional<Dictionary>& traits,
                        const std::optional<Dictionary>& options) const {
    if (segment_) {
        segment_->identify(userId, traits, clientOptions(options));
    }
    Log::d("Segment: Identify " + userId + ": " + describeMap(traits) + " " + describeMap(options));
}

void Segments::screen(const std::string& screenTitle, const std::optional<Dictionary>& properties,
                      const std::optional<Dictionary>& options) const {
    if (segment_) {
        segment_->screen(screenTitle, properties, clientOptions(options));
    }
    Log::d("Segment: Screen " + screenTitle + ": " + describeMap(properties) + " " + describeMap(options));
}

void Segments::group(const std::string& groupId, const std::optional<Dictionary>& traits,
                     const std::optional<Dictionary>& options) const {
    if (segment_) {
        segment_->group(groupId, traits, clientOptions(options));
    }
    Log::d("Segment: Group " + groupId + ": " + describeMap(traits) + " " + describeMap(options));
}

// An alias has no properties or traits, so its debug line ends with the options alone.
void Segments::alias(const std::string& userId, const std::optional<Dictionary>& options) const {
    if (segment_) {
        segment_->alias(userId, clientOptions(options));
    }
    Log::d("Segment: Alias " + userId + ": " + describeMap(options));
}

void Segments::reset() const {
    if (segment_) {
        segment_->reset();
    }
    Log::d("Segment: Reset");
}

}  // namespace vyn
