#pragma once

#include <memory>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// The picker's address banner: a white band whose bordered box, just below the navigation bar, holds a
// green status dot and one line of address text. Main thread only.
class SearchMapHeaderView : public ZUIView {
public:
    explicit SearchMapHeaderView(const CGRect& frame = CGRect::zero());

    void config(const std::string& text);

    const std::shared_ptr<ZUIView>& containerView() const { return containerView_; }
    const std::shared_ptr<ZUIView>& statusBgrView() const { return statusBgrView_; }
    const std::shared_ptr<ZUIView>& statusView() const { return statusView_; }
    const std::shared_ptr<ZLabel>& label() const { return label_; }

protected:
    virtual void setupView();
    virtual void createContainerView();
    virtual void createStatusBgrView();
    virtual void createStatusView();
    virtual void createLabel();

private:
    std::shared_ptr<ZUIView> containerView_;
    std::shared_ptr<ZUIView> statusBgrView_;
    std::shared_ptr<ZUIView> statusView_;
    std::shared_ptr<ZLabel> label_;
};

}  // namespace vyn
