#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vyn {

// The events waiting to be sent, oldest first, each a JSON object on one line, mirrored to a file so a
// restart loses nothing. The file is a journal: a push appends the event's line and a pop appends "-<count>"
// (no JSON object starts with '-'), one write each and no flush to disk, so a killed process loses nothing
// that was written. The journal is rewritten to just the queued events (atomically) once it holds more
// than twice the capacity in lines, and after a write that failed. Reading it back skips a torn last line.
// Bounded: past `capacity` the oldest event is dropped with a logged line. A file that cannot be written is
// logged; the events stay in memory.
class AnalyticsEventQueue {
public:
    AnalyticsEventQueue(std::filesystem::path file, std::size_t capacity);

    void push(std::string event);
    // Copies of the oldest `count` events (fewer when fewer are queued).
    std::vector<std::string> front(std::size_t count) const;
    // Removes the oldest `count` events.
    void popFront(std::size_t count);
    std::size_t size() const { return events_.size(); }
    bool empty() const { return events_.empty(); }
    // How many events were dropped since the queue was made.
    std::size_t droppedCount() const { return dropped_; }

private:
    void makeFolder() const;
    void load();
    void replay(std::string_view line);
    // Adds an event, dropping the oldest past the capacity; how many were dropped.
    std::size_t add(std::string event);
    void record(const std::string& line);
    void compact();

    std::filesystem::path file_;
    std::size_t capacity_;
    std::deque<std::string> events_;
    std::size_t dropped_ = 0;
    // Lines in the journal, and whether it no longer matches the events (a write failed).
    std::size_t journalLines_ = 0;
    bool stale_ = false;
};

}  // namespace vyn
