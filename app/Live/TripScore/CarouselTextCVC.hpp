#pragma once

#include <memory>

#include "uikit/IndexPath.hpp"
#include "uikit/UICollectionViewCell.hpp"

namespace vyn {

class VYNTripScoreVM;
class ZLabel;

// One page of the hint carousel: the hint text on grey.
class CarouselTextCVC : public UICollectionViewCell {
public:
    explicit CarouselTextCVC(const CGRect& frame = CGRect::zero());

    // No view model shows no text.
    void config(const std::shared_ptr<VYNTripScoreVM>& viewModel, const IndexPath& indexPath);
    const std::shared_ptr<ZLabel>& label() const { return label_; }

private:
    void setupView();
    void createLabel();

    std::shared_ptr<ZLabel> label_;
};

}  // namespace vyn
