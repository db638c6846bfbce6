/*
 * Keeps the two-way link between a storage and its layout managers: the storage shares ownership
 * of them, and each manager holds a plain pointer back.
 */
#include "uikit/NSTextStorage.hpp"

#include <algorithm>

#include "uikit/NSLayoutManager.hpp"

namespace vyn {

// Managers may be shared elsewhere and outlive the storage; with a null pointer they answer as if
// there were no text.
NSTextStorage::~NSTextStorage() {
    for (const auto& manager : layoutManagers_) {
        manager->textStorage_ = nullptr;
    }
}

void NSTextStorage::addLayoutManager(std::shared_ptr<NSLayoutManager> manager) {
    if (manager == nullptr) {
        return;
    }
    // Detaching comes first because removal clears the back pointer set below. Re-adding a manager
    // to the same storage moves it to the end instead of duplicating it.
    if (manager->textStorage_ != nullptr) {
        manager->textStorage_->removeLayoutManager(*manager);
    }
    manager->textStorage_ = this;
    layoutManagers_.push_back(std::move(manager));
}

void NSTextStorage::removeLayoutManager(const NSLayoutManager& manager) {
    const auto found = std::find_if(layoutManagers_.begin(), layoutManagers_.end(),
                                    [&](const auto& each) { return each.get() == &manager; });
    if (found != layoutManagers_.end()) {
        (*found)->textStorage_ = nullptr;
        layoutManagers_.erase(found);
    }
}

}  // namespace vyn
