#pragma once

#include "uikit/UIView.hpp"

namespace vyn::test {

// A view whose content asks for a fixed size, like a label with a known text.
class SizedView : public UIView {
public:
    explicit SizedView(CGSize size) : size_(size) {}
    CGSize intrinsicContentSize() const override { return size_; }
    void setSize(CGSize size) {
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    CGSize size_;
};

}  // namespace vyn::test
