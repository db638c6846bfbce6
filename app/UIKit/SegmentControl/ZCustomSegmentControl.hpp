#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/SegmentControl/ZCustomSegmentControlType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

class ZCustomSegmentControl;

class ZCustomSegmentControlDelegate {
public:
    virtual ~ZCustomSegmentControlDelegate() = default;
    virtual void zSegmentContol(ZCustomSegmentControl& control, int itemSelectedAt) = 0;
};

// The tab switch: a 44-point bar with 8-point corners and a border, equally wide text segments, and an
// accent selector 4 points inside the chosen segment that slides there over 0.3 s. Every selection (a tap,
// also on the selected segment, and the one config makes) is told to the delegate before the selector moves.
class ZCustomSegmentControl : public ZUIView {
public:
    explicit ZCustomSegmentControl(ZCustomSegmentControlType type = ZCustomSegmentControlType::light);

    // Rebuilds the segments and selects `defaultIndex` when it lies among them, else keeps the selection,
    // moved onto the last segment when it lies beyond the new ones. No titles leave an empty bar with a
    // zero-width selector and tell the delegate nothing.
    void config(const std::vector<std::string>& titles, int defaultIndex = 0);
    int selectedIndex() const { return indexSelected_; }
    // Puts the selector under the selected segment at once.
    void updateSelectorViewPostion();

    std::weak_ptr<ZCustomSegmentControlDelegate> delegate;

    const std::vector<std::shared_ptr<ZGhostButton>>& buttons() const { return buttons_; }
    const std::shared_ptr<ZUIView>& selectorView() const { return selectorView_; }
    const std::shared_ptr<UIStackView>& stackView() const { return stackView_; }

private:
    CGFloat selectorViewStartPostion() const;
    void createStackView();
    void createButtons(const std::vector<std::string>& titles);
    void createSelectorView();
    void updateSelectorView();
    void selectItem(int index);
    void buttonTapped(ZGhostButton* button);

    ZCustomSegmentControlType type_;
    std::shared_ptr<ZUIView> selectorView_;
    std::vector<std::shared_ptr<ZGhostButton>> buttons_;
    std::shared_ptr<UIStackView> stackView_;
    int indexSelected_ = 0;
};

}  // namespace vyn
