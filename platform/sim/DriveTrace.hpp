#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sim/ActivityKinds.hpp"

namespace vyn {

// A recorded or generated drive: one row per fix, in the order the phone got them. A fix may carry an
// earlier time than the one before it (a late fix), as a phone's location service can deliver. The file form
// is CSV with the header "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity": seconds from the start,
// degrees, metres per second, degrees from north, metres, and the activity: a kind's name (see ActivityKind),
// or several joined with '+' when the phone reports them at once ("automotive+stationary"). A negative speed
// or course means unknown. Copies share their rows, which no copy changes.
class DriveTrace {
public:
    struct Row {
        double t_s = 0;
        double lat = 0;
        double lng = 0;
        double speed_mps = 0;
        double course_deg = 0;
        double accuracy_m = 0;
        ActivityKinds activity = ActivityKind::unknown;
    };

    // Why a text is not a trace; `line` counts from 1 (the header).
    struct Error {
        std::size_t line = 0;
        std::string reason;
    };

    static constexpr std::string_view kHeader = "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity";
    // Larger files are refused unread: a week of fixes a second apart is about 40 MB.
    static constexpr std::uintmax_t kMaxBytes = 64U << 20U;
    // A week. A replay runs the phone's clock, and every timer on it, through each second up to the last
    // fix, gaps between fixes included: a week takes seconds on the virtual clock, years would take days.
    // Later times are refused.
    static constexpr double kMaxSeconds = 7 * 24 * 3600;

    // Refuses the whole text at its first bad line: another header, a row without seven fields, a number
    // that is not one (or not finite), a time below 0 or above kMaxSeconds, a coordinate off the globe, a
    // negative accuracy or an unknown activity. A bad field is quoted by its first characters only. Blank
    // lines and CR LF endings are accepted.
    static std::variant<DriveTrace, Error> parse(std::string_view text);
    // Refuses, unread, what is not a regular file or is larger than kMaxBytes.
    static std::variant<DriveTrace, Error> load(const std::filesystem::path& path);

    explicit DriveTrace(std::vector<Row> rows)
        : rows_(std::make_shared<const std::vector<Row>>(std::move(rows))) {}

    const std::vector<Row>& rows() const { return *rows_; }
    // Seconds from the earliest fix to the latest; 0 for an empty trace.
    double duration() const;

private:
    std::shared_ptr<const std::vector<Row>> rows_;
};

}  // namespace vyn
