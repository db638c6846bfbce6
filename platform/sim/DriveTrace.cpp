/*
 * Reads a drive trace, a header line followed by rows of seven comma-separated fields, from memory
 * or from a file. Loading checks the kind and size of the file before reading it and then hands
 * the text to the parser. The parser walks the text by views and stops at the first bad line,
 * reporting its number and the reason. Row checks run from field count to numbers to ranges to
 * activity, so the first failure in that order is the one reported.
 */
#include "sim/DriveTrace.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

namespace vyn {

namespace {

// Only a finite number filling the whole field counts: a space on either side, or "nan", is
// refused. The range checks in `row` rely on this, as every comparison with a NaN is false and
// would let it pass.
std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A field as an error message shows it: a field of any length is quoted by its first characters.
std::string quoted(std::string_view field) {
    constexpr std::size_t kShown = 24;
    if (field.size() <= kShown) {
        return "\"" + std::string(field) + "\"";
    }
    return "\"" + std::string(field.substr(0, kShown)) + "...\" (" + std::to_string(field.size()) +
           " characters)";
}

// Empty fields are kept: "a,,b" gives three parts, and an empty line gives one. The parts are
// views into `line` and last only as long as its text.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        // After the last comma the count wraps to a very large number, which `substr` limits to
        // the rest of the line.
        parts.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// Reads one data row; an error text when it is not one.
std::variant<DriveTrace::Row, std::string> row(std::string_view line) {
    const auto parts = fields(line);
    if (parts.size() != 7) {
        return "expected 7 fields, found " + std::to_string(parts.size());
    }
    // These names follow the column order, which the initialisation of `result` below also depends
    // on.
    static constexpr const char* kNames[] = {"t_s", "lat", "lng", "speed_mps", "course_deg", "accuracy_m"};
    double values[6];
    for (std::size_t i = 0; i < 6; ++i) {
        const auto value = number(parts[i]);
        if (!value) {
            return std::string(kNames[i]) + " is not a number: " + quoted(parts[i]);
        }
        values[i] = *value;
    }
    // The activity is a placeholder until the last field has been read.
    DriveTrace::Row result{
        values[0], values[1], values[2], values[3], values[4], values[5], ActivityKind::unknown};
    if (result.t_s < 0) {
        return std::string("t_s is negative");
    }
    if (result.t_s > DriveTrace::kMaxSeconds) {
        return "t_s is more than a week (" + std::to_string(static_cast<long>(DriveTrace::kMaxSeconds)) +
               " s) from the start: a replay runs the phone's clock and timers through every second of the "
               "trace, gaps included";
    }
    // The limits themselves pass: a latitude of 90 or a longitude of -180 is accepted.
    if (std::abs(result.lat) > 90 || std::abs(result.lng) > 180) {
        return std::string("coordinate off the globe");
    }
    if (result.accuracy_m < 0) {
        return std::string("accuracy_m is negative");
    }
    const auto activity = ActivityKinds::named(parts[6]);
    if (!activity) {
        return "unknown activity " + quoted(parts[6]) +
               " (kinds: stationary, walking, running, automotive, cycling, unknown; several joined with +)";
    }
    result.activity = *activity;
    return result;
}

}  // namespace

std::variant<DriveTrace, DriveTrace::Error> DriveTrace::parse(std::string_view text) {
    std::vector<Row> rows;
    // A long trace is a million rows: grown by doubling, the vector would peak at twice their size.
    rows.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    std::size_t lineNumber = 0;
    bool sawHeader = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        ++lineNumber;
        // Lines ending in "\r\n" lose the '\r' here, before the header comparison and the last
        // field can see it.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The header has to be the very first line and match exactly; even a blank line before it
        // is an error.
        if (!sawHeader) {
            if (line != kHeader) {
                return Error{lineNumber, "the header must be \"" + std::string(kHeader) + "\""};
            }
            sawHeader = true;
            continue;
        }
        if (line.empty()) {
            continue;
        }
        auto parsed = row(line);
        if (auto* reason = std::get_if<std::string>(&parsed)) {
            return Error{lineNumber, std::move(*reason)};
        }
        rows.push_back(std::get<Row>(parsed));
    }
    // Only an empty text gets here without a header, since any first line either matches or
    // returns an error.
    if (!sawHeader) {
        return Error{1, "the text is empty"};
    }
    // A header with no rows is a valid trace, with a duration of 0.
    return DriveTrace(std::move(rows));
}

double DriveTrace::duration() const {
    if (rows().empty()) {
        return 0;
    }
    // Rows are not required to be in time order, so both ends are searched for: times 5, 2 and 9
    // give 7.
    const auto [earliest, latest] = std::minmax_element(
        rows().begin(), rows().end(), [](const Row& a, const Row& b) { return a.t_s < b.t_s; });
    return latest->t_s - earliest->t_s;
}

std::variant<DriveTrace, DriveTrace::Error> DriveTrace::load(const std::filesystem::path& path) {
    std::error_code failed;
    const auto status = std::filesystem::status(path, failed);
    if (failed) {
        return Error{0, "cannot be read (" + failed.message() + ")"};
    }
    if (std::filesystem::is_directory(status)) {
        return Error{0, "is a folder, not a trace file"};
    }
    // A device or a pipe may never end.
    if (!std::filesystem::is_regular_file(status)) {
        return Error{0, "is not a regular file"};
    }
    const auto size = std::filesystem::file_size(path, failed);
    // Checked before the buffer is allocated, so the limit also bounds the memory taken.
    if (failed || size > kMaxBytes) {
        return Error{0,
                     "is larger than " + std::to_string(kMaxBytes >> 20U) + " MB, the most a trace may be"};
    }
    // Binary mode leaves line ends untranslated, so the bytes read can be compared with the file's
    // size.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Error{0, "cannot be read"};
    }
    // One byte more than its size tells a file that grew meanwhile.
    std::string text(size + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Asking for one byte too many makes an ordinary read end at the end of the file and set the
    // stream's fail bit, so the byte count is tested, not the stream.
    if (static_cast<std::uintmax_t>(file.gcount()) > size) {
        return Error{0, "changed while it was read"};
    }
    // Cuts the spare byte, which would otherwise reach the parser as a stray '\0'.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return parse(text);
}

}  // namespace vyn
