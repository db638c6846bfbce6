#pragma once

#include "uikit/UITableView.hpp"

namespace vyn {

// The table of every list: no separators of its own, estimated row and header heights, 48 points of room
// below the content, white, no scroll indicator, and no adjustment of insets or cells to the safe area.
class ZTableView : public UITableView {
public:
    explicit ZTableView(const CGRect& frame = CGRect::zero(), Style style = Style::plain);

private:
    void config();
};

}  // namespace vyn
