#pragma once

#include <memory>
#include <vector>

#include "foundation/NSMutableAttributedString.hpp"

namespace vyn {

class NSLayoutManager;

// Attributed text that layout managers lay out. It owns its layout managers, which read it afresh on every
// question, so edits show at once. Main thread only.
class NSTextStorage : public NSMutableAttributedString {
public:
    using NSMutableAttributedString::NSMutableAttributedString;
    ~NSTextStorage();
    NSTextStorage(const NSTextStorage&) = delete;
    NSTextStorage& operator=(const NSTextStorage&) = delete;

    const std::vector<std::shared_ptr<NSLayoutManager>>& layoutManagers() const { return layoutManagers_; }
    void addLayoutManager(std::shared_ptr<NSLayoutManager> manager);
    void removeLayoutManager(const NSLayoutManager& manager);

private:
    std::vector<std::shared_ptr<NSLayoutManager>> layoutManagers_;
};

}  // namespace vyn
