/*
 * Turns a scenario text into timed tasks that act on the shared simulated device when played. All
 * checking happens while parsing: each line's words are validated and captured by value in a task,
 * so a bad line is reported before any event has run. Nothing touches the device until playback
 * runs the tasks. Events that set the user's answers to location prompts share one object, which
 * the installed policy consults at each prompt.
 */
#include "sim/DeviceScenario.hpp"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>

#include "dispatch/DispatchQueue.hpp"
#include "sim/ActivityKind.hpp"
#include "sim/SimulatedDevice.hpp"

namespace vyn {

namespace {

// The answers the simulated user gives to the two location prompts, as the scenario sets them.
struct LocationAnswers {
    // An empty answer means the script has not set one yet, and a prompt of that sort then gets no
    // reply.
    std::optional<CLAuthorizationStatus> whenInUse;
    std::optional<CLAuthorizationStatus> always;
};

// The whole text must be one finite number: "12ms" is refused because parsing stops before its
// end. `from_chars` also accepts "inf" and "nan", which the last test turns away.
std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Finds the value listed under exactly this name, case included; nothing when there is none.
template <class Enum, std::size_t Count>
std::optional<Enum> named(std::string_view text,
                          const std::array<std::pair<std::string_view, Enum>, Count>& names) {
    for (const auto& [name, value] : names) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, CLAuthorizationStatus>, 5> kLocationStatuses{{
    {"notDetermined", CLAuthorizationStatus::notDetermined},
    {"restricted", CLAuthorizationStatus::restricted},
    {"denied", CLAuthorizationStatus::denied},
    {"authorizedAlways", CLAuthorizationStatus::authorizedAlways},
    {"authorizedWhenInUse", CLAuthorizationStatus::authorizedWhenInUse},
}};

constexpr std::array<std::pair<std::string_view, CMAuthorizationStatus>, 4> kMotionStatuses{{
    {"notDetermined", CMAuthorizationStatus::notDetermined},
    {"restricted", CMAuthorizationStatus::restricted},
    {"denied", CMAuthorizationStatus::denied},
    {"authorized", CMAuthorizationStatus::authorized},
}};

constexpr std::array<std::pair<std::string_view, bool>, 2> kSwitch{{{"on", true}, {"off", false}}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kAvailability{
    {{"available", true}, {"unavailable", false}}};

// The policy holds the shared answers, not a copy of them, so it looks up what the script has set
// by the time a prompt appears.
void installLocationAnswers(const std::shared_ptr<LocationAnswers>& answers) {
    SimulatedDevice::shared().setLocationPolicy(LocationPermissionPolicy::ask(
        [answers](LocationDevice::Prompt prompt, LocationPermissionPolicy::Reply reply) {
            const auto answer =
                prompt == LocationDevice::Prompt::always ? answers->always : answers->whenInUse;
            // Without an answer the prompt is left open.
            if (answer) {
                // The reply is queued on the main queue, not made inside the prompting call. The
                // status is copied now, so an answer changed in the meantime does not alter this
                // reply.
                DispatchQueue::main()->async([reply, status = *answer] { reply(status); });
            }
        }));
}

// The action of one event line, or why there is none.
std::variant<Task, std::string> action(std::string_view kind, const std::vector<std::string>& args,
                                       const std::shared_ptr<LocationAnswers>& answers) {
    // The result is the error text, so an empty optional means the count is right.
    auto expect = [&](std::size_t count) -> std::optional<std::string> {
        if (args.size() == count) {
            return std::nullopt;
        }
        return std::string(kind) + " takes " + std::to_string(count) + " argument(s)";
    };
    if (kind == "fix") {
        if (auto wrong = expect(2)) {
            return *wrong;
        }
        const auto lat = number(args[0]);
        const auto lng = number(args[1]);
        if (!lat || !lng || !CLLocationCoordinate2DIsValid({*lat, *lng})) {
            return std::string("fix needs a latitude and a longitude on the globe");
        }
        // The date is read when the task runs, so the fix carries the time of its playback, not of
        // parsing.
        return Task([lat = *lat, lng = *lng] {
            SimulatedDevice::shared().location().deliver(
                CLLocation({lat, lng}, 0, 5, 4, -1, -1, Date(Clock::currentTime())));
        });
    }
    if (kind == "motion") {
        if (auto wrong = expect(1)) {
            return *wrong;
        }
        // "nil" delivers no activity at all, unlike "unknown", which delivers a sample with the
        // unknown flag set.
        if (args[0] == "nil") {
            return Task([] { SimulatedDevice::shared().motion().deliver(std::nullopt); });
        }
        // Just one kind is taken here; names joined with '+' are refused as unknown.
        const auto activity = activityKindNamed(args[0]);
        if (!activity) {
            return "unknown activity \"" + args[0] + "\"";
        }
        return Task([activity = *activity] {
            SimulatedDevice::shared().motion().deliver(makeActivity(activity, Date(Clock::currentTime())));
        });
    }
    if (kind == "auth" || kind == "answerWhenInUse" || kind == "answerAlways") {
        if (auto wrong = expect(1)) {
            return *wrong;
        }
        const auto status = named(args[0], kLocationStatuses);
        if (!status) {
            return "unknown location status \"" + args[0] + "\"";
        }
        // "auth" sets the status outright, while the two answer events only decide what a later
        // prompt will get.
        if (kind == "auth") {
            return Task(
                [status = *status] { SimulatedDevice::shared().location().setAuthorizationStatus(status); });
        }
        const bool always = kind == "answerAlways";
        // The answers change when the event plays, not at parsing, so prompts before its time do
        // not see them. Each event sets one of the two and leaves the other as it was: after
        // "answerWhenInUse denied", "answerAlways authorizedAlways" keeps the denial for the other
        // prompt.
        return Task([status = *status, always, answers] {
            (always ? answers->always : answers->whenInUse) = status;
            installLocationAnswers(answers);
        });
    }
    if (kind == "motionAuth") {
        if (auto wrong = expect(1)) {
            return *wrong;
        }
        const auto status = named(args[0], kMotionStatuses);
        if (!status) {
            return "unknown motion status \"" + args[0] + "\"";
        }
        return Task(
            [status = *status] { SimulatedDevice::shared().motion().setAuthorizationStatus(status); });
    }
    if (kind == "answerMotionPrompt") {
        if (auto wrong = expect(1)) {
            return *wrong;
        }
        // Needed before the choice below, whose last branch takes whatever is neither "granted"
        // nor "denied".
        if (args[0] != "granted" && args[0] != "denied" && args[0] != "silent") {
            return std::string("answerMotionPrompt takes granted, denied or silent");
        }
        const auto policy = args[0] == "granted"  ? PermissionPolicy::grant()
                            : args[0] == "denied" ? PermissionPolicy::deny()
                                                  : PermissionPolicy::ignore();
        return Task([policy] { SimulatedDevice::shared().setMotionPolicy(policy); });
    }
    if (kind == "services" || kind == "monitoring") {
        if (auto wrong = expect(1)) {
            return *wrong;
        }
        // The two events share this branch but not their words: "services available" is refused,
        // and so is "monitoring on".
        const auto on = named(args[0], kind == "services" ? kSwitch : kAvailability);
        if (!on) {
            return std::string(kind == "services" ? "services takes on or off"
                                                  : "monitoring takes available or unavailable");
        }
        if (kind == "services") {
            return Task([on = *on] { SimulatedDevice::shared().location().setServicesEnabled(on); });
        }
        return Task([on = *on] { SimulatedDevice::shared().location().setRegionMonitoringAvailable(on); });
    }
    if (kind == "failMonitoring") {
        if (auto wrong = expect(1)) {
            return *wrong;
        }
        return Task(
            [identifier = args[0]] { SimulatedDevice::shared().location().failMonitoring(identifier); });
    }
    // The one event with an open number of words, so it skips `expect` and asks only for at least
    // one.
    if (kind == "fail") {
        if (args.empty()) {
            return std::string("fail takes a description");
        }
        std::string text;
        // The line was split at white space, so the words are joined again with single spaces: a
        // run of spaces in the script becomes one.
        for (const auto& word : args) {
            text += (text.empty() ? "" : " ") + word;
        }
        return Task([text] {
            SimulatedDevice::shared().location().fail(CLError(CLError::Code::locationUnknown, text));
        });
    }
    return "unknown event \"" + std::string(kind) + "\"";
}

}  // namespace

std::variant<DeviceScenario, DeviceScenario::Error> DeviceScenario::parse(std::string_view text) {
    // One object for the whole script; the answer tasks that capture it keep it alive after
    // parsing.
    auto answers = std::make_shared<LocationAnswers>();
    std::vector<TimedPlayback::Step> steps;
    std::istringstream lines{std::string(text)};
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(lines, line)) {
        // Counted before anything is skipped, so errors give the line's place in the text, blank
        // and comment lines included.
        ++lineNumber;
        std::istringstream words(line);
        std::string time;
        std::string kind;
        // Reading a word skips leading white space, so an indented '#' also starts a comment. A
        // blank line fails the read first, which keeps `front()` from being called on an empty
        // string.
        if (!(words >> time) || time.front() == '#') {
            continue;
        }
        const auto milliseconds = number(time);
        if (!milliseconds || *milliseconds < 0) {
            return Error{lineNumber, "the time must be a number of milliseconds"};
        }
        // Fractions of a millisecond are allowed; whatever is finer than the clock's tick is cut
        // off.
        const auto at = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double, std::milli>(*milliseconds));
        // Equal times pass, and such events stay in the order of their lines. With a step at 500,
        // a line at 500 is accepted and one at 499 is refused.
        if (!steps.empty() && at < steps.back().at) {
            return Error{lineNumber, "time goes back"};
        }
        if (!(words >> kind)) {
            return Error{lineNumber, "an event kind must follow the time"};
        }
        std::vector<std::string> args;
        for (std::string word; words >> word;) {
            args.push_back(word);
        }
        auto made = action(kind, args, answers);
        // A string here is the reason for refusal, a Task the event's action. Returning drops the
        // steps gathered so far, so no partial scenario comes out.
        if (auto* reason = std::get_if<std::string>(&made)) {
            return Error{lineNumber, std::move(*reason)};
        }
        steps.push_back({at, std::get<Task>(std::move(made))});
    }
    // A text with only blank lines and comments gives a scenario with no steps, not an error.
    return DeviceScenario(std::move(steps));
}

std::shared_ptr<TimedPlayback> DeviceScenario::start(Task onFinished) const {
    // The steps stay in the scenario, so it can be started again.
    return TimedPlayback::start(steps_, std::move(onFinished));
}

}  // namespace vyn
