#pragma once

#include <optional>
#include <string>

#include "uikit/UICollectionViewLayoutAttributes.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A view a collection view reuses: a cell or a supplementary view such as a section header.
class UICollectionReusableView : public UIView {
public:
    explicit UICollectionReusableView(const CGRect& frame = CGRect::zero()) : UIView(frame) {}

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    // Runs before the collection view hands the view out again.
    virtual void prepareForReuse() {}
    virtual void apply(const UICollectionViewLayoutAttributes& attributes);

private:
    friend class UICollectionView;
    std::optional<std::string> reuseIdentifier_;
};

}  // namespace vyn
