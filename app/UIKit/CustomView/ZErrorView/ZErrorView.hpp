#pragma once

#include <memory>

#include "UIKit/CustomView/ZErrorView/ZErrorVMProtocol.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZFlatButton;
class ZHeroIllustrationView;

// The full-screen error state: on white, an illustration with title and subtitle (32 points in from the
// sides, 16 points below the navigation bar's height) and a retry button 16 points above the safe-area
// bottom. The retry runs the action the record carries at the moment of the tap. Main thread only.
class ZErrorView : public ZUIView {
public:
    explicit ZErrorView(std::shared_ptr<ZErrorVMProtocol> viewModel, CGFloat navBarHeight = 0);

    virtual void retryButtonTapped();

    const std::shared_ptr<ZHeroIllustrationView>& illustrationView() const { return illustrationView_; }
    const std::shared_ptr<ZFlatButton>& retryButton() const { return retryButton_; }

private:
    void setupView(CGFloat navBarHeight);
    void createIllustrationView(CGFloat navBarHeight);
    void createPrimaryButton();
    void config();

    std::shared_ptr<ZHeroIllustrationView> illustrationView_;
    std::shared_ptr<ZFlatButton> retryButton_;
    std::shared_ptr<ZErrorVMProtocol> viewModel_;
};

}  // namespace vyn
