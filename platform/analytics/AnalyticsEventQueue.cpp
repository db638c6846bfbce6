/*
 * Changes the events in memory first and journals the change after, so the file can be rewritten
 * from memory at any time. `push` and `popFront` end in `record`, which appends one line or hands
 * over to `compact`. At start `load` replays the journal through the same `add` that `push` uses,
 * so the capacity limit acts on old events too. A failed write sets `stale_`, which turns the next
 * `record` into a full rewrite.
 */
#include "analytics/AnalyticsEventQueue.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "foundation/AtomicFile.hpp"
#include "foundation/SandboxPaths.hpp"
#include "log/Logger.hpp"

namespace vyn {
namespace {

// Appends `line` to `file` (created 0600) in one write; the reason when it cannot.
std::string appendLine(const std::filesystem::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return std::strerror(errno);
    }
    std::string_view rest = line;
    std::string failure;
    // A write may take only part of the line or be interrupted by a signal, so this goes on until
    // nothing is left.
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            failure = std::strerror(errno);
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // Closing can report a write error too; when both fail, the earlier reason is the one
    // returned.
    if (::close(fd) != 0 && failure.empty()) {
        failure = std::strerror(errno);
    }
    return failure;
}

}  // namespace

// A capacity of 0 becomes 1, or `add` would drop each event as soon as it came in.
AnalyticsEventQueue::AnalyticsEventQueue(std::filesystem::path file, std::size_t capacity)
    : file_(std::move(file)), capacity_(capacity == 0 ? 1 : capacity) {
    makeFolder();
    load();
}

void AnalyticsEventQueue::makeFolder() const {
    // Events tell what the user did: the folder is the user's alone.
    if (std::string failure; !SandboxPaths::createPrivateDirectories(file_.parent_path(), &failure)) {
        Logger::w("Analytics queue folder: " + failure);
    }
}

void AnalyticsEventQueue::push(std::string event) {
    // Built before the event is moved away. The event must hold no newline, or `replay` would take
    // it for several lines. A drop gets no line of its own: with capacity 3, replaying a, b, c, d
    // drops a again.
    std::string line = event + '\n';
    const std::size_t dropped = add(std::move(event));
    for (std::size_t i = 0; i < dropped; ++i) {
        Logger::w("Analytics queue is full: dropped the oldest event");
    }
    dropped_ += dropped;
    record(line);
}

std::vector<std::string> AnalyticsEventQueue::front(std::size_t count) const {
    const auto n = std::min(count, events_.size());
    return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n)};
}

void AnalyticsEventQueue::popFront(std::size_t count) {
    const auto n = std::min(count, events_.size());
    if (n == 0) {
        return;
    }
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n));
    record('-' + std::to_string(n) + '\n');
}

std::size_t AnalyticsEventQueue::add(std::string event) {
    events_.push_back(std::move(event));
    std::size_t dropped = 0;
    while (events_.size() > capacity_) {
        events_.pop_front();
        ++dropped;
    }
    return dropped;
}

void AnalyticsEventQueue::load() {
    std::string error;
    auto contents = AtomicFile::read(file_, &error);
    if (!contents) {
        if (!error.empty()) {
            Logger::w("Analytics queue file cannot be read; starting empty");
            AtomicFile::moveAside(file_);
        }
        return;
    }
    std::size_t start = 0;
    for (auto end = contents->find('\n'); end != std::string::npos; end = contents->find('\n', start)) {
        replay(std::string_view(*contents).substr(start, end - start));
        ++journalLines_;
        start = end + 1;
    }
    // A line without its newline is one the last process was killed while writing: the event it held was
    // never queued for good. Rewriting now keeps the next line from being appended to it.
    if (start < contents->size()) {
        Logger::w("Analytics queue file ends in a torn line; skipped it");
        compact();
    }
}

void AnalyticsEventQueue::replay(std::string_view line) {
    if (line.empty()) {
        return;
    }
    if (line.front() != '-') {
        add(std::string(line));
        return;
    }
    std::size_t count = 0;
    const auto parsed = std::from_chars(line.data() + 1, line.data() + line.size(), count);
    // The whole rest of the line must be a number: "-2" removes two events, "-2x" is skipped. The
    // count is then capped at what is queued, which keeps the erase in range.
    if (parsed.ec != std::errc() || parsed.ptr != line.data() + line.size()) {
        Logger::w("Analytics queue file holds a line that is neither an event nor a removal; skipped it");
        return;
    }
    events_.erase(events_.begin(),
                  events_.begin() + static_cast<std::ptrdiff_t>(std::min(count, events_.size())));
}

void AnalyticsEventQueue::record(const std::string& line) {
    // `events_` already holds the change, so `compact` saves it without needing `line`. With
    // capacity 100 the journal grows to 200 lines, and the next change rewrites it to at most 100.
    if (stale_ || journalLines_ + 1 > 2 * capacity_) {
        compact();
        return;
    }
    if (auto failure = appendLine(file_, line); !failure.empty()) {
        Logger::w("Analytics queue file cannot be written: " + failure);
        // The failed append may have left part of a line behind, so nothing more is appended until
        // `compact` has replaced the whole file.
        stale_ = true;
        return;
    }
    ++journalLines_;
}

void AnalyticsEventQueue::compact() {
    makeFolder();
    std::string contents;
    for (const auto& event : events_) {
        contents += event;
        contents += '\n';
    }
    std::string error;
    if (!AtomicFile::write(file_, contents, 0600, &error)) {
        Logger::w("Analytics queue file cannot be written: " + error);
        stale_ = true;
        return;
    }
    stale_ = false;
    journalLines_ = events_.size();
}

}  // namespace vyn
