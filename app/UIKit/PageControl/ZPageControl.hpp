#pragma once

#include <memory>
#include <vector>

#include "UIKit/PageControl/ZPageControlDot.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

// The row of page dots under a paged carousel, 16 points high and as wide as its dots (8 points each, 4
// apart). It only displays. Main thread only.
class ZPageControl : public ZUIView {
public:
    // Whatever the frame, the control starts from a zero frame; its size comes from its dots.
    explicit ZPageControl(const CGRect& frame = CGRect::zero());

    const std::shared_ptr<UIStackView>& stackView() const { return stackView_; }
    const std::vector<std::shared_ptr<ZPageControlDot>>& pageDots() const { return pageDots_; }

    virtual void setUp();
    virtual void createStackView();
    // Rebuilds the row with new dots and selects the first page; a negative count gives an empty row.
    virtual void setNumberOfPages(int pages);
    // Colours the dot of that page; an index outside the pages leaves every dot unselected.
    virtual void setSelected(int index);

private:
    std::shared_ptr<UIStackView> stackView_;
    std::vector<std::shared_ptr<ZPageControlDot>> pageDots_;
};

}  // namespace vyn
