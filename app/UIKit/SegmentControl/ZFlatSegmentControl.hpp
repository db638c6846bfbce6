#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Labels/ZUnderlineLabelView.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UITapGestureRecognizer.hpp"

namespace vyn {

class ZFlatSegmentControl;

class ZFlatSegmentControlDelegate {
public:
    virtual ~ZFlatSegmentControlDelegate() = default;
    virtual void zFlatSegmentContol(ZFlatSegmentControl& control, int itemSelectedAt) = 0;
};

// A flat tab strip: equally wide underlined tab titles 24 points apart; the selected one solid and accent,
// the others dotted and secondary. Every selection (config and each tap, also on the selected tab) is told
// to the delegate.
class ZFlatSegmentControl : public ZUIView {
public:
    ZFlatSegmentControl();

    // Replaces every tab and selects `defaultIndex` when it lies among them, else keeps the selection, moved
    // onto the last tab when it lies beyond the new ones. No titles leave an empty strip and tell the
    // delegate nothing.
    void config(const std::vector<std::string>& titles, int defaultIndex = 0);
    int selectedIndex() const { return indexSelected_; }
    void labelViewTapped(UITapGestureRecognizer* sender);

    std::weak_ptr<ZFlatSegmentControlDelegate> delegate;

    const std::vector<std::shared_ptr<ZUnderlineLabelView>>& labels() const { return labels_; }
    const std::shared_ptr<UIStackView>& stackView() const { return stackView_; }

private:
    void createStackView();
    void createLabels(const std::vector<std::string>& titles);
    void selectItem(int index);

    std::vector<std::shared_ptr<ZUnderlineLabelView>> labels_;
    std::shared_ptr<UIStackView> stackView_;
    int indexSelected_ = 0;
};

}  // namespace vyn
