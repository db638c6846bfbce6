/*
 * Stores log lines in a vector behind one mutex, so threads may write while a test reads.
 */
#include "log/CapturingLogSink.hpp"

#include <algorithm>

namespace vyn {

void CapturingLogSink::write(LogLevel level, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, message});
}

std::vector<CapturingLogSink::Line> CapturingLogSink::lines() const {
    // The copy is made under the lock, so the caller gets a snapshot that later writes and `clear`
    // do not change.
    std::lock_guard lock(mutex_);
    return lines_;
}

bool CapturingLogSink::contains(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.message.find(fragment) != std::string::npos; });
}

void CapturingLogSink::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace vyn
