#pragma once

#include <memory>

#include "uikit/UICollectionReusableView.hpp"

namespace vyn {

// An item of a collection view; content goes into `contentView`, which fills the cell.
class UICollectionViewCell : public UICollectionReusableView {
public:
    explicit UICollectionViewCell(const CGRect& frame = CGRect::zero());

    UIView& contentView() const { return *contentView_; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    void prepareForReuse() override;
    void layoutSubviews() override { contentView_->setFrame(bounds()); }

private:
    std::shared_ptr<UIView> contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace vyn
