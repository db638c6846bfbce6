#pragma once

#include <memory>

#include "UIKit/CustomView/ZDropDown/ZDropDownVCDataSource.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownVCDelegate.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UIGestureRecognizer.hpp"
#include "uikit/UITableViewDataSource.hpp"
#include "uikit/UITableViewDelegate.hpp"

namespace vyn {

class ZTableView;
class ZUIView;

// A short list floating over the screen, which stays visible and undimmed: white, rounded, shadowed,
// opening below its control when the control's top edge lies in the upper half of the screen (middle
// included) and above it otherwise. Its place and size are fixed once, when its view is built. The first tap
// on a row or outside the list is reported and closes it. Main thread only.
class ZDropDownViewController : public ZBaseViewController,
                                public UITableViewDataSource,
                                public UITableViewDelegate,
                                public UIGestureRecognizerDelegate {
public:
    ZDropDownViewController() = default;

    const std::shared_ptr<UIView>& sender() const { return sender_; }
    void setSender(std::shared_ptr<UIView> sender) { sender_ = std::move(sender); }
    std::shared_ptr<ZDropDownVCDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZDropDownVCDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<ZDropDownVCDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<ZDropDownVCDataSource> dataSource) {
        dataSource_ = std::move(dataSource);
    }

    const std::shared_ptr<ZUIView>& containerView() const { return containerView_; }
    const std::shared_ptr<ZTableView>& tableView() const { return tableView_; }

    virtual void viewTapped();

    void viewDidLoad() override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& tableView,
                                                           const IndexPath& indexPath) override;
    void tableViewDidSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Touches on the list (rows included) belong to the table, every other touch to the outside tap.
    bool gestureRecognizerShouldReceive(UIGestureRecognizer& recognizer, const UITouch& touch) override;

private:
    void setupView();
    void createContainerView();
    void createTableView();
    void addTapGesture();
    void dismiss();

    std::shared_ptr<UIView> sender_;
    std::shared_ptr<ZUIView> containerView_;
    std::shared_ptr<ZTableView> tableView_;
    std::weak_ptr<ZDropDownVCDelegate> delegate_;
    std::weak_ptr<ZDropDownVCDataSource> dataSource_;
};

}  // namespace vyn
