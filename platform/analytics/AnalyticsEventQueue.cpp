#include "analytics/AnalyticsEventQueue.hpp"

#include <system_error>

#include "foundation/AtomicFile.hpp"
#include "log/Logger.hpp"

namespace vyn {

AnalyticsEventQueue::AnalyticsEventQueue(std::filesystem::path file, std::size_t capacity)
    : file_(std::move(file)), capacity_(capacity == 0 ? 1 : capacity) {
    load();
}

void AnalyticsEventQueue::push(std::string event) {
    events_.push_back(std::move(event));
    while (events_.size() > capacity_) {
        events_.pop_front();
        ++dropped_;
        Logger::w("Analytics queue is full: dropped the oldest event");
    }
    persist();
}

std::vector<std::string> AnalyticsEventQueue::front(std::size_t count) const {
    const auto n = std::min(count, events_.size());
    return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n)};
}

void AnalyticsEventQueue::popFront(std::size_t count) {
    const auto n = std::min(count, events_.size());
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n));
    persist();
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
    while (start < contents->size()) {
        auto end = contents->find('\n', start);
        if (end == std::string::npos) {
            end = contents->size();
        }
        if (end > start) {
            events_.emplace_back(contents->substr(start, end - start));
        }
        start = end + 1;
    }
    while (events_.size() > capacity_) {
        events_.pop_front();
        ++dropped_;
    }
}

void AnalyticsEventQueue::persist() const {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::string contents;
    for (const auto& event : events_) {
        contents += event;
        contents += '\n';
    }
    std::string error;
    if (!AtomicFile::write(file_, contents, 0600, &error)) {
        Logger::w("Analytics queue file cannot be written: " + error);
    }
}

}  // namespace vyn
