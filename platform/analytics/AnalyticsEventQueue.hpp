#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace vyn {

// The events waiting to be sent, oldest first, each as its JSON text, mirrored to a file (one event per line,
// replaced atomically on every change) so a restart loses nothing. Bounded: past `capacity` the oldest event
// is dropped with a logged line. A file that cannot be written is logged; the events stay in memory.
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
    void load();
    void persist() const;

    std::filesystem::path file_;
    std::size_t capacity_;
    std::deque<std::string> events_;
    std::size_t dropped_ = 0;
};

}  // namespace vyn
