#pragma once

#include <memory>
#include <optional>
#include <string>

#include "uikit/IndexPath.hpp"
#include "uikit/UITableViewCell.hpp"

namespace vyn {

class ZSeparator;

// The base cell of every list: no selection highlight, the index path its owner configured it for, and a
// hairline along the bottom of the content view, 16 points in from both sides.
//
// The separator shows from creation on although `showBottomSeparator` reads false: it follows the flag only
// from the first assignment, and every assignment (also of the same value) shows or hides it again.
class ZTableViewCell : public UITableViewCell {
public:
    explicit ZTableViewCell(CellStyle style = CellStyle::defaultStyle,
                            std::optional<std::string> reuseIdentifier = std::nullopt);

    std::optional<IndexPath> indexPath;

    ZSeparator& bottomSeparator() const { return *bottomSeparator_; }
    bool showBottomSeparator() const { return showBottomSeparator_; }
    // Shown: 1 point thick; hidden: no height. Both animated.
    void setShowBottomSeparator(bool show);

private:
    void setupViews();
    void createSeparator();
    void updateSeparator();

    std::shared_ptr<ZSeparator> bottomSeparator_;
    bool showBottomSeparator_ = false;
};

}  // namespace vyn
