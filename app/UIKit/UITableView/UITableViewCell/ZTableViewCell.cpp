/*
 * Creates the hairline during construction, before any subclass constructor body runs, so
 * subclasses can pin their content above it. Construction leaves the flag unread; the setter
 * stores it and then applies thickness and visibility together.
 */
#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"

namespace vyn {

ZTableViewCell::ZTableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {
    setSelectionStyle(SelectionStyle::none);
    setupViews();
}

void ZTableViewCell::setShowBottomSeparator(bool show) {
    showBottomSeparator_ = show;
    updateSeparator();
}

void ZTableViewCell::setupViews() {
    createSeparator();
}

void ZTableViewCell::createSeparator() {
    bottomSeparator_ = std::make_shared<ZSeparator>(ZSeparatorType::horizontal);
    contentView().addSubview(bottomSeparator_);
    setBottomConstraint(*bottomSeparator_, contentView(), 0);
    setSameLeadingTrailingConstraints(*bottomSeparator_, contentView(), rawValue(ZConstants::Padding::k16));
}

void ZTableViewCell::updateSeparator() {
    if (showBottomSeparator_) {
        bottomSeparator_->setSeparatorThickness(rawValue(ZConstants::Separator::one));
        zShow(*bottomSeparator_, true);
    } else {
        // A hidden view still takes part in Auto Layout, so hiding alone would keep the line's
        // point of height; zero thickness gives that space back to the content pinned above.
        bottomSeparator_->setSeparatorThickness(CGFloat{0});
        zHide(*bottomSeparator_, true);
    }
}

}  // namespace vyn
