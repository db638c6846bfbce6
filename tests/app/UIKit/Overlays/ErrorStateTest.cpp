/*
 * Checks how a screen shows, replaces and hides its error state beneath a top bar, and how the
 * hero illustration sizes its picture. show() wraps a ZError in a StubErrorVM, hands it to
 * screen->showZError together with the bar and lays out the window. The bar has to be on the
 * screen by then, because the error view goes directly below it in the subview order and takes its
 * top offset from the bar's stored height. The tests then measure frames in window coordinates or
 * count the error views among the screen's subviews.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/CustomView/ZHeroIllustrationView/ZHeroIllustrationView.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "app/UIKit/Overlays/OverlayTest.hpp"

namespace vyn::test {
namespace {

// The error state's view model as the trip screens fill it, with each answer settable.
class StubErrorVM : public ZErrorVMProtocol {
public:
    explicit StubErrorVM(std::shared_ptr<ZError> error) : error_(std::move(error)) {}
    std::shared_ptr<ZError> error() const override { return error_; }
    void setError(std::shared_ptr<ZError> error) override { error_ = std::move(error); }
    // Title and subtitle are read through error_ at each call, so the stub must hold a non-null
    // error while it is shown.
    std::string title() const override { return error_->title(); }
    std::string subTitle() const override { return error_->message(); }
    std::shared_ptr<UIImage> image() const override { return image_; }
    std::optional<std::string> imageUrl() const override { return imageUrl_; }
    std::string actionText() const override { return "Retry"; }
    bool showAction() const override { return showAction_; }

    // Public so that a test can change the answers; this has to happen before showZError() reads
    // them.
    std::shared_ptr<UIImage> image_ = ImageConfig::serverError();
    std::optional<std::string> imageUrl_;
    bool showAction_ = true;

private:
    std::shared_ptr<ZError> error_;
};

class ErrorStateTest : public OverlayTest {
protected:
    // A bar across the top of the screen, with a stored height constraint when given a height.
    std::shared_ptr<UIView> addBar(std::optional<CGFloat> height) {
        auto bar = std::make_shared<UIView>();
        screen->view()->addSubview(bar);
        setSameLeadingTrailingConstraints(*bar, *screen->view(), 0);
        setTopConstraint(*bar, *screen->view(), 0);
        if (height) {
            setHeightConstraint(*bar, *height);
        }
        return bar;
    }

    std::shared_ptr<StubErrorVM> show(UIView& bar, std::shared_ptr<ZError> error = ZError::default_()) {
        auto viewModel = std::make_shared<StubErrorVM>(std::move(error));
        screen->showZError(viewModel, bar);
        window->layoutIfNeeded();
        return viewModel;
    }

    // Looks at direct subviews only, which is where the screen puts its error view.
    int errorViewsOnScreen() const {
        int count = 0;
        for (const auto& view : screen->view()->subviews()) {
            count += dynamic_cast<ZErrorView*>(view.get()) != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ErrorStateTest, IllustrationStartsSixteenPointsBelowTheBarsStoredHeight) {
    // The offset is the stored height plus 16: a bar of 100 gives 116, and a bar without a height
    // constraint counts as 0 and gives 16.
    for (const auto& [height, expectedTop] : {std::pair<std::optional<CGFloat>, CGFloat>{100, 116},
                                              std::pair<std::optional<CGFloat>, CGFloat>{std::nullopt, 16}}) {
        auto bar = addBar(height);
        show(*bar);
        const auto errorView = screen->errorView();
        EXPECT_DOUBLE_EQ(frameInWindow(*errorView->illustrationView()).origin.y, expectedTop);
        // Covers the whole screen, below the bar in the subview order.
        EXPECT_EQ(frameInWindow(*errorView), screen->view()->bounds());
        const auto& subviews = screen->view()->subviews();
        const auto at = std::find(subviews.begin(), subviews.end(), errorView);
        ASSERT_NE(at, subviews.end());
        // Later subviews are drawn above earlier ones, so the entry right after the error view
        // being the bar means that the bar stays visible on top.
        EXPECT_EQ((at + 1)->get(), bar.get());
        // Both views go before the next round, so that the second bar is measured on an empty
        // screen.
        screen->hideZError();
        bar->removeFromSuperview();
    }
}

TEST_F(ErrorStateTest, DrawsWhiteWithTheRetryButtonAboveTheSafeArea) {
    auto bar = addBar(56);
    show(*bar, std::make_shared<ZError>("Server down", "Try later.", RUKErrorCode::none));
    const auto errorView = screen->errorView();
    const CGRect button = frameInWindow(*errorView->retryButton());
    EXPECT_DOUBLE_EQ(button.origin.x, 16);
    EXPECT_DOUBLE_EQ(button.size.width, 375 - 32);
    // The button's bottom edge is the screen height less the safe area of 34 and a margin of 16,
    // which is 762.
    EXPECT_DOUBLE_EQ(button.origin.y + button.size.height, 812 - 34 - 16);
    EXPECT_EQ(errorView->retryButton()->title(UIControl::State::normal), "RETRY");
    const CGRect illustration = frameInWindow(*errorView->illustrationView());
    EXPECT_DOUBLE_EQ(illustration.origin.x, 32);
    // Frames fall on the screen's pixel grid.
    EXPECT_NEAR(frameInWindow(*errorView->illustrationView()->imageView()).size.height, (375 - 64) * 3.0 / 4,
                0.5);

    const auto image = snapshot();
    ASSERT_TRUE(image);
    // This point lies in the 16-point margin left of the button, so it shows the background; the
    // next one lies just inside the button's top edge.
    EXPECT_TRUE(near(*image, {8, 700}, UIColor::white()));
    EXPECT_TRUE(near(*image, {30, button.origin.y + 4}, ZButtonBackgroundColor::accent()));
}

TEST_F(ErrorStateTest, RetryRunsTheActionOfTheMomentOfTheTap) {
    auto bar = addBar(56);
    auto error = ZError::default_();
    const auto viewModel = show(*bar, error);
    auto& retry = *screen->errorView()->retryButton();
    UserEvents::tap(retry);  // no action yet: nothing happens

    int retries = 0;
    // The action is set on the same ZError after the view is up. The tap has to look it up at that
    // moment; a copy taken when the view was shown would still be empty.
    error->setAction([&retries] { ++retries; });
    UserEvents::tap(retry);
    EXPECT_EQ(retries, 1);
    // The tap leaves the error state to the screen's own retry.
    EXPECT_EQ(errorViewsOnScreen(), 1);
}

TEST_F(ErrorStateTest, ShowingAgainReplacesAndHidingRemoves) {
    screen->hideZError();  // nothing shown: nothing happens
    auto bar = addBar(56);
    show(*bar);
    show(*bar);
    EXPECT_EQ(errorViewsOnScreen(), 1);
    screen->hideZError();
    EXPECT_EQ(errorViewsOnScreen(), 0);
    // The screen keeps its last error view after hiding it, so a non-null errorView() does not
    // mean that the error state is on the screen.
    EXPECT_NE(screen->errorView(), nullptr);
}

TEST_F(ErrorStateTest, HiddenRetryKeepsItsPlaceAndAnEmptyAddressShowsTheImage) {
    auto bar = addBar(56);
    auto viewModel = std::make_shared<StubErrorVM>(ZError::default_());
    viewModel->showAction_ = false;
    // An empty address counts as no address, so the view falls back to the view model's own image.
    viewModel->imageUrl_ = "";
    screen->showZError(viewModel, *bar);
    window->layoutIfNeeded();
    const auto& errorView = *screen->errorView();
    EXPECT_TRUE(errorView.retryButton()->isHidden());
    // The button is hidden but not collapsed, so the rest of the layout stays put whether or not a
    // retry is offered.
    EXPECT_GT(errorView.retryButton()->frame().size.height, 0);
    EXPECT_EQ(errorView.illustrationView()->imageView()->image(), viewModel->image_);
}

TEST_F(ErrorStateTest, HeroPictureFollowsRatioAndSideInsetAndKeepsItsAreaWithoutImage) {
    struct Case {
        CGFloat width;
        ZConstants::IllustrationRatio ratio;
        ZConstants::Padding inset;
        CGSize picture;
    };
    // The height is the width, less the inset on both sides, divided by the ratio. The hero ratio
    // gives 343 / 1.6 = 214.375; the square with an inset of 12 gives 311 - 24 = 287 both ways.
    for (const Case& c :
         {Case{343, ZConstants::IllustrationRatio::hero, ZConstants::Padding::k0, {343, 214.375}},
          Case{311, ZConstants::IllustrationRatio::square, ZConstants::Padding::k12, {287, 287}}}) {
        auto hero = std::make_shared<ZHeroIllustrationView>(ZConstants::Padding::k48, c.ratio, c.inset);
        screen->view()->addSubview(hero);
        setTopConstraint(*hero, *screen->view(), 0);
        setLeadingConstraint(*hero, *screen->view(), 0);
        setWidthConstraint(*hero, c.width);
        // The null image is deliberate: the picture's area must come from the constraints and not
        // from an image's size.
        hero->config(std::shared_ptr<UIImage>(), std::nullopt, "Subtitle");
        const CGRect picture = frameInWindow(*hero->imageView());
        EXPECT_NEAR(picture.size.width, c.picture.width, 0.5);
        EXPECT_NEAR(picture.size.height, c.picture.height, 0.5);
        // An absent title has no height: the subtitle sits the gap plus 8 points below the picture.
        EXPECT_NEAR(frameInWindow(*hero->subTitleLabel()).origin.y, picture.size.height + 48 + 8, 0.5);
        hero->removeFromSuperview();
    }
}

TEST_F(ErrorStateTest, HeroAddressKeepsOrClearsThePicture) {
    auto hero = std::make_shared<ZHeroIllustrationView>();
    const auto picture = ImageConfig::serverError();
    // Without a real image, a kept picture and a cleared one would both be null and the checks
    // below could not tell them apart.
    ASSERT_NE(picture, nullptr);
    hero->config(picture, "t", "s");
    // Giving an address leaves the present picture in place, while giving none clears it at once.
    hero->config(std::optional<std::string>("https://example.com/a.png"), "t", "s");
    EXPECT_EQ(hero->imageView()->image(), picture);
    hero->config(std::optional<std::string>(), "t", "s");
    EXPECT_EQ(hero->imageView()->image(), nullptr);
}

}  // namespace
}  // namespace vyn::test
