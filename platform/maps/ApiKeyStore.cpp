/*
 * Holds the last non-empty key behind a mutex and counts how often one was provided, repeats
 * included.
 */
#include "maps/ApiKeyStore.hpp"

#include "log/Logger.hpp"

namespace vyn {

bool ApiKeyStore::provide(const std::string& key) {
    if (key.empty()) {
        return false;
    }
    // Comes before the key is stored, so `key` cannot hand it out before the logger was told.
    Logger::registerSecret(key);
    std::lock_guard lock(mutex_);
    key_ = key;
    ++provided_;
    return true;
}

std::optional<std::string> ApiKeyStore::key() const {
    std::lock_guard lock(mutex_);
    return key_;
}

int ApiKeyStore::providedCount() const {
    std::lock_guard lock(mutex_);
    return provided_;
}

void ApiKeyStore::reset() {
    std::lock_guard lock(mutex_);
    key_.reset();
    provided_ = 0;
}

}  // namespace vyn
