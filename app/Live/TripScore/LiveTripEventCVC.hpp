#pragma once

#include <memory>

#include "uikit/IndexPath.hpp"
#include "uikit/UICollectionViewCell.hpp"

namespace vyn {

class VYNTripScoreVM;
class ZSnippetView;

// One alert card of the alerts overview: the alert's image, its name and its count as a link text.
class LiveTripEventCVC : public UICollectionViewCell {
public:
    explicit LiveTripEventCVC(const CGRect& frame = CGRect::zero());

    void config(const std::shared_ptr<VYNTripScoreVM>& viewModel, const IndexPath& indexPath);
    const std::shared_ptr<ZSnippetView>& snippetView() const { return snippetView_; }

private:
    std::shared_ptr<ZSnippetView> snippetView_;
};

}  // namespace vyn
