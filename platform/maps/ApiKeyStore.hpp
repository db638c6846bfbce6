#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace vyn {

// One provided API key, kept for the requests that need it and registered as a secret with the logger so
// no log line ever shows it.
class ApiKeyStore {
public:
    bool provide(const std::string& key);
    std::optional<std::string> key() const;
    int providedCount() const;
    void reset();

private:
    mutable std::mutex mutex_;
    std::optional<std::string> key_;
    int provided_ = 0;
};

}  // namespace vyn
