#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/NotificationValue.hpp"

namespace vyn {

// A mutable map from texts to values, shared with the layer: a change made on either side is seen by the
// other (the analytics wrapper adds its ids to the caller's event map this way).
class VynCoreMutableDictionary {
public:
    using Dictionary = NotificationValue::Dictionary;

    VynCoreMutableDictionary() : storage_(std::make_shared<Dictionary>()) {}
    explicit VynCoreMutableDictionary(std::shared_ptr<Dictionary> storage) : storage_(std::move(storage)) {}

    void setObject(const std::string& key, NotificationValue value) { storage_->set(key, std::move(value)); }
    std::optional<NotificationValue> objectForKey(const std::string& key) const {
        const auto* value = storage_->find(key);
        return value != nullptr ? std::optional<NotificationValue>(*value) : std::nullopt;
    }
    void removeObjectForKey(const std::string& key) { storage_->remove(key); }
    std::size_t count() const { return storage_->size(); }

    const Dictionary& dictionary() const { return *storage_; }
    // The map both sides share.
    const std::shared_ptr<Dictionary>& storage() const { return storage_; }

private:
    std::shared_ptr<Dictionary> storage_;
};

}  // namespace vyn
