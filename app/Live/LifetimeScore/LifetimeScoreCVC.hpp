#pragma once

#include <memory>

#include "uikit/IndexPath.hpp"
#include "uikit/UICollectionViewCell.hpp"

namespace vyn {

class VYNLifetimeScoreVM;
class ZImageView;
class ZLabel;
class ZUIView;

// One performance-tip card: the alert type's image top left, the category's image top right, the title and
// the description under them, on white with 4-point corners.
class LifetimeScoreCVC : public UICollectionViewCell {
public:
    explicit LifetimeScoreCVC(const CGRect& frame = CGRect::zero());

    void config(const std::shared_ptr<VYNLifetimeScoreVM>& viewModel, const IndexPath& indexPath);

    const std::shared_ptr<ZImageView>& eventImageView() const { return eventImageView_; }
    const std::shared_ptr<ZImageView>& categoryImageView() const { return categoryImageView_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subtitleLabel() const { return subtitleLabel_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<ZUIView> containerView_;
    std::shared_ptr<ZImageView> eventImageView_;
    std::shared_ptr<ZImageView> categoryImageView_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subtitleLabel_;
};

}  // namespace vyn
