/*
 * Draws standard controls, bars and alerts into a window and checks single pixels or pixel counts
 * against the colours expected there. A test builds its views, lets time pass with advance where a
 * controller is involved, calls shoot to write and reload a PNG, then samples it through at and
 * darkPixels. The picture is a copy, so shoot must be called again after a change before it can be
 * seen. The first test differs in comparing frames and safe area insets without a picture.
 */
#include <gmock/gmock.h>

#include "../UIKitTest.hpp"
#include "coregraphics/CGImage.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UIActivityIndicatorView.hpp"
#include "uikit/UIAlertController.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIPageControl.hpp"
#include "uikit/UIProgressView.hpp"
#include "uikit/UISlider.hpp"
#include "uikit/UISwitch.hpp"
#include "uikit/UIVisualEffectView.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

class StandardViewsDrawingTest : public test::UIKitTest {
protected:
    // The window as a snapshot shows it, read back in points.
    void shoot(UIWindow& window) {
        // Each shot overwrites the last one, both on disk and in the image member. The sampling
        // helpers dereference that member without a check, so a shot has to come before them.
        const auto path = directory.path() / "shot.png";
        ASSERT_TRUE(window.snapshot(path));
        image = CGImage::fromPNGFile(path);
        ASSERT_TRUE(image.has_value());
    }
    CGColor at(CGFloat x, CGFloat y) const {
        // Snapshots have 2 pixels per point, so coordinates can name half points: 15.5 is pixel
        // row 31.
        return image->pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }
    // How many pixels of `rect` (points) are darker than `level` on every channel: text and strokes.
    int darkPixels(const CGRect& rect, double level = 0.5) const {
        int count = 0;
        for (int y = static_cast<int>(rect.minY() * 2); y < static_cast<int>(rect.maxY() * 2); ++y) {
            for (int x = static_cast<int>(rect.minX() * 2); x < static_cast<int>(rect.maxX() * 2); ++x) {
                const CGColor c = image->pixel(x, y);
                // The comparison is strict and needs all three channels, so a saturated red or
                // blue does not count as dark.
                count += c.red < level && c.green < level && c.blue < level ? 1 : 0;
            }
        }
        return count;
    }

    test::TemporaryDirectory directory;
    std::optional<CGImage> image;
};

bool near(const CGColor& a, const UIColor& want, double tolerance = 0.03) {
    // Alpha is left out of the comparison. The default tolerance of 0.03 allows a difference of
    // about 7 steps out of 255 per channel, enough for rounding in the PNG.
    const CGColor b = want.cgColor();
    return std::abs(a.red - b.red) < tolerance && std::abs(a.green - b.green) < tolerance &&
           std::abs(a.blue - b.blue) < tolerance;
}

std::shared_ptr<UIWindow> whiteWindow(CGSize size) {
    auto window = std::make_shared<UIWindow>(CGRect(CGPoint{}, size));
    window->setBackgroundColor(UIColor::white());
    return window;
}

std::shared_ptr<UIView> pinnedToSafeArea(UIView& parent) {
    auto view = std::make_shared<UIView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
    // The edges follow the guide, so the returned view's frame shows directly where the safe area
    // lies in its parent.
    UILayoutGuide& safe = parent.safeAreaLayoutGuide();
    NSLayoutConstraint::activate({view->topAnchor().constraintEqualTo(safe.topAnchor()),
                                  view->leadingAnchor().constraintEqualTo(safe.leadingAnchor()),
                                  view->trailingAnchor().constraintEqualTo(safe.trailingAnchor()),
                                  view->bottomAnchor().constraintEqualTo(safe.bottomAnchor())});
    return view;
}

TEST_F(StandardViewsDrawingTest, AVisibleNavigationBarMovesTheSafeAreaBelowIt) {
    auto screen = std::make_shared<UIViewController>();
    auto content = pinnedToSafeArea(*screen->view());
    auto navigation = std::make_shared<UINavigationController>(screen);
    auto window = std::make_shared<UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    advance(0.1);
    // The status bar's 44 points and the bar's 44 below them.
    EXPECT_EQ(navigation->navigationBar()->frame(), CGRect(0, 44, 375, 44));
    // The top inset is 44 + 44 = 88 and the bottom one 34, which leaves the content 812 - 88 - 34
    // = 690 high.
    EXPECT_EQ(screen->view()->safeAreaInsets(), (UIEdgeInsets{88, 0, 34, 0}));
    EXPECT_EQ(content->frame(), CGRect(0, 88, 375, 812 - 88 - 34));
    // Subviews inherit it.
    EXPECT_EQ(content->safeAreaInsets(), (UIEdgeInsets{0, 0, 0, 0}));

    navigation->setNavigationBarHidden(true, false);
    advance(0.1);
    // With the bar hidden only the status bar's 44 remain.
    EXPECT_EQ(screen->view()->safeAreaInsets().top, 44);
    EXPECT_EQ(content->frame().minY(), 44);

    // A controller pushed under a visible bar gets the bar's inset too.
    navigation->setNavigationBarHidden(false, false);
    auto next = std::make_shared<UIViewController>();
    auto nextContent = pinnedToSafeArea(*next->view());
    navigation->pushViewController(next, true);
    // The push is animated, so it gets more time than the unanimated changes before the frame is
    // read.
    advance(1);
    EXPECT_EQ(nextContent->frame().minY(), 88);
}

TEST_F(StandardViewsDrawingTest, SwitchesDrawTheirTrackAndThumbForTheirState) {
    auto window = whiteWindow({200, 50});
    // The frames give a position but no size; the samples below expect a control 31 points high,
    // with its middle at 15.5.
    auto off = std::make_shared<UISwitch>(CGRect(10, 10, 0, 0));
    auto on = std::make_shared<UISwitch>(CGRect(100, 10, 0, 0));
    on->setOn(true);
    for (const auto& control : {off, on}) {
        window->addSubview(control);
    }
    shoot(*window);
    // The thumb sits at the left while off, at the right while on; the track shows at the other end.
    EXPECT_TRUE(near(at(10 + 16, 10 + 15.5), UIColor::white()));
    EXPECT_LT(at(10 + 42, 10 + 15.5).red, 0.95) << "the grey track beside the thumb";
    EXPECT_TRUE(near(at(100 + 35, 10 + 15.5), UIColor::white()));
    EXPECT_TRUE(near(at(100 + 10, 10 + 15.5), UIColor::systemGreen()));

    // Sampled at the same spot that was green before, so the change can only come from the tint.
    on->setOnTintColor(UIColor(0.5, 0, 0.5));
    shoot(*window);
    EXPECT_TRUE(near(at(100 + 10, 10 + 15.5), UIColor(0.5, 0, 0.5)));
}

TEST_F(StandardViewsDrawingTest, SlidersTintTheTrackOnEachSideOfTheThumb) {
    auto window = whiteWindow({228, 40});
    auto slider = std::make_shared<UISlider>(CGRect(0, 0, 228, 31));
    slider->setValue(0.5f);
    slider->setMinimumTrackTintColor(UIColor(1, 0, 0));
    slider->setMaximumTrackTintColor(UIColor(0, 0, 1));
    window->addSubview(slider);
    shoot(*window);
    // The 28-point thumb's centre travels from 14 to 214: at the middle, 114.
    EXPECT_TRUE(near(at(50, 15.5), UIColor(1, 0, 0)));
    EXPECT_TRUE(near(at(180, 15.5), UIColor(0, 0, 1)));
    EXPECT_TRUE(near(at(114, 15.5), UIColor::white()));
    EXPECT_TRUE(near(at(114, 4), UIColor::white()));

    // At the maximum the thumb's centre is at 214 and its left edge at 200, so the point at 180
    // now falls on the minimum side.
    slider->setValue(1);
    shoot(*window);
    EXPECT_TRUE(near(at(180, 15.5), UIColor(1, 0, 0)));
}

TEST_F(StandardViewsDrawingTest, ProgressBarsShowTheirOwnBackgroundAsTheTrackUnlessGivenATrackTint) {
    auto window = whiteWindow({200, 30});
    auto bar = std::make_shared<UIProgressView>(UIProgressView::Style::bar);
    auto plain = std::make_shared<UIProgressView>();
    bar->setFrame(CGRect(0, 0, 200, 4));
    plain->setFrame(CGRect(0, 20, 200, 4));
    // Both bars get the same blue background and red progress, so a difference at the unfilled end
    // comes from the style alone. Half of 200 fills up to 100, which puts the samples at 50 and
    // 150 on either side.
    for (const auto& view : {bar, plain}) {
        view->setBackgroundColor(UIColor(0, 0, 1));
        view->setProgressTintColor(UIColor(1, 0, 0));
        view->setProgress(0.5f);
        window->addSubview(view);
    }
    shoot(*window);
    EXPECT_TRUE(near(at(50, 2), UIColor(1, 0, 0)));
    EXPECT_TRUE(near(at(150, 2), UIColor(0, 0, 1))) << "the bar style's track is clear";
    EXPECT_FALSE(near(at(150, 22), UIColor(0, 0, 1))) << "the default style draws its grey track";

    bar->setTrackTintColor(UIColor(0, 1, 0));
    shoot(*window);
    // The given tint covers the background that showed through before.
    EXPECT_TRUE(near(at(150, 2), UIColor(0, 1, 0)));
}

TEST_F(StandardViewsDrawingTest, BlurViewsBlurWhatLiesUnderThemAndWashItWithTheirTint) {
    auto window = whiteWindow({200, 100});
    auto square = std::make_shared<UIView>(CGRect(20, 20, 40, 40));
    square->setBackgroundColor(UIColor::black());
    // Added before the blur views, since they blur what lies beneath them.
    window->addSubview(square);
    auto blur = std::make_shared<UIVisualEffectView>(UIBlurEffect{UIBlurEffect::Style::light});
    blur->setFrame(CGRect(0, 0, 100, 100));
    window->addSubview(blur);
    auto dark = std::make_shared<UIVisualEffectView>(UIBlurEffect{UIBlurEffect::Style::dark});
    dark->setFrame(CGRect(100, 0, 100, 100));
    window->addSubview(dark);
    shoot(*window);
    // The square's edge is soft: some of it reaches past the edge, and its middle is lighter than black.
    EXPECT_LT(at(15, 40).red, 0.9);
    EXPECT_GT(at(40, 40).red, 0.1);
    EXPECT_LT(at(40, 40).red, at(15, 40).red);
    EXPECT_GT(at(95, 95).red, 0.97) << "far from the square the light wash leaves white";
    EXPECT_LT(at(150, 50).red, 0.5) << "the dark style darkens what it covers";
    EXPECT_GT(at(150, 50).red, 0.1);
}

TEST_F(StandardViewsDrawingTest, PageControlsDrawOneDotPerPageWithTheCurrentOneTinted) {
    auto window = whiteWindow({120, 30});
    auto dots = std::make_shared<UIPageControl>(CGRect(0, 0, 120, 26));
    dots->setNumberOfPages(3);
    // Pages count from zero, so page 1 is the middle dot.
    dots->setCurrentPage(1);
    dots->setPageIndicatorTintColor(UIColor(0, 0, 1));
    dots->setCurrentPageIndicatorTintColor(UIColor(1, 0, 0));
    window->addSubview(dots);
    shoot(*window);
    // Three 7-point dots 16 points apart, centred: 39 points wide from 40.5.
    EXPECT_TRUE(near(at(44, 13), UIColor(0, 0, 1)));
    EXPECT_TRUE(near(at(60, 13), UIColor(1, 0, 0)));
    EXPECT_TRUE(near(at(76, 13), UIColor(0, 0, 1)));
    EXPECT_TRUE(near(at(52, 13), UIColor::white()));

    // A single dot would be centred at 60, so that is the point that must be blank when the
    // control hides itself.
    dots->setNumberOfPages(1);
    dots->setHidesForSinglePage(true);
    shoot(*window);
    EXPECT_TRUE(near(at(60, 13), UIColor::white()));
}

TEST_F(StandardViewsDrawingTest, ActivityIndicatorsDrawSpokesOnlyWhileShown) {
    auto window = whiteWindow({60, 60});
    auto spinner = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::large);
    // The centre is at 10 + 18.5 = 28.5 in both directions, which is where the hub and the top
    // spoke are sampled.
    spinner->setFrame(CGRect(10, 10, 37, 37));
    spinner->setColor(UIColor(0, 0, 0));
    window->addSubview(spinner);
    shoot(*window);
    EXPECT_EQ(darkPixels(CGRect(0, 0, 60, 60)), 0) << "hidden while stopped";

    spinner->startAnimating();
    shoot(*window);
    EXPECT_TRUE(near(at(28.5, 13), UIColor(0, 0, 0))) << "the leading spoke, at the top";
    EXPECT_TRUE(near(at(28.5, 28.5), UIColor::white())) << "the hub is empty";
    // The level is raised to 0.9 because the trailing spokes are faded and would not pass as dark
    // at 0.5.
    EXPECT_GT(darkPixels(CGRect(10, 25, 8, 7), 0.9), 0) << "a fainter spoke on the left";
}

TEST_F(StandardViewsDrawingTest, NavigationBarsDrawTheirBackgroundUnderTheStatusBarAndTheTitle) {
    auto screen = std::make_shared<UIViewController>();
    screen->setTitle("Trips");
    screen->view()->setBackgroundColor(UIColor::white());
    auto navigation = std::make_shared<UINavigationController>(screen);
    navigation->navigationBar()->setBarTintColor(UIColor(0, 0.5, 0));
    // White text is told apart from the bar by its red channel, which is 0 in the bar's green.
    navigation->navigationBar()->setTitleTextAttributes(
        {{NSAttributedString::Keys::foregroundColor, UIColor(1, 1, 1)}});
    auto window = std::make_shared<UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    advance(0.1);
    shoot(*window);
    EXPECT_TRUE(near(at(5, 10), UIColor(0, 0.5, 0))) << "under the status bar";
    EXPECT_TRUE(near(at(5, 80), UIColor(0, 0.5, 0))) << "the bar itself";
    EXPECT_TRUE(near(at(5, 100), UIColor::white())) << "the screen below it";
    int titlePixels = 0;
    // The region is 75 points wide around the middle of the 375-point screen and 20 high around y
    // = 66, the middle of a bar that runs from 44 to 88. Counting pixels avoids depending on the
    // exact shape of the letters.
    for (int x = 150; x < 225; ++x) {
        for (int y = 56; y < 76; ++y) {
            titlePixels += at(x, y).red > 0.8 ? 1 : 0;
        }
    }
    EXPECT_GT(titlePixels, 20) << "the white title in the middle of the bar";

    navigation->setNavigationBarHidden(true, false);
    advance(0.1);
    shoot(*window);
    // The same point that was green now shows the screen's own view, which has taken the bar's
    // place.
    EXPECT_TRUE(near(at(5, 80), UIColor::white()));
}

TEST_F(StandardViewsDrawingTest, EmptyBackgroundImageMakesATranslucentBarSeeThrough) {
    // A strong blue that the bar would not draw by itself, so finding it at a point means the bar
    // let the screen show through.
    const UIColor content(0, 0, 0.6);
    auto screen = std::make_shared<UIViewController>();
    screen->view()->setBackgroundColor(content);
    auto navigation = std::make_shared<UINavigationController>(screen);
    auto& bar = *navigation->navigationBar();
    auto window = std::make_shared<UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    advance(0.1);
    const auto empty = std::make_shared<UIImage>();
    // Transparency follows the translucent flag and the hairline follows the shadow image,
    // independently: the opaque case hides the content at 10 and 80, yet with an empty shadow the
    // row at 88 shows it.
    struct Case {
        bool translucent;
        bool emptyShadow;
        bool seeThrough;
        bool hairline;
    };
    for (const Case& c :
         {Case{true, true, true, false}, Case{true, false, true, true}, Case{false, true, false, false}}) {
        bar.setBackgroundImage(empty, UINavigationBar::BarMetrics::defaultMetrics);
        // A null shadow asks for the standard hairline, while an empty image replaces it with
        // nothing.
        bar.setShadowImage(c.emptyShadow ? empty : nullptr);
        bar.setTranslucent(c.translucent);
        bar.setNeedsDisplay();
        shoot(*window);
        EXPECT_EQ(near(at(5, 10), content), c.seeThrough) << "under the status bar";
        EXPECT_EQ(near(at(5, 80), content), c.seeThrough) << "the bar itself";
        // The bar ends at 44 + 44 = 88, so this samples the first pixel row beneath it, where the
        // hairline is drawn.
        EXPECT_EQ(near(at(5, 88), content), !c.hairline) << "the line under the bar";
    }

    // An empty shadow image removes the hairline only together with a background image; here the
    // background goes back to the default and the line must return.
    bar.setBackgroundImage(nullptr, UINavigationBar::BarMetrics::defaultMetrics);
    bar.setShadowImage(empty);
    bar.setTranslucent(true);
    shoot(*window);
    EXPECT_FALSE(near(at(5, 80), content)) << "no image: the light grey";
    EXPECT_FALSE(near(at(5, 88), content)) << "and the shadow image alone keeps the hairline";
}

TEST_F(StandardViewsDrawingTest, PresentedAlertsDimTheScreenAndDrawTheirPanel) {
    auto screen = std::make_shared<UIViewController>();
    screen->view()->setBackgroundColor(UIColor::white());
    auto window = std::make_shared<UIWindow>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto alert = std::make_shared<UIAlertController>("End the trip?", "Your score is saved.",
                                                     UIAlertController::Style::alert);
    alert->addAction(std::make_shared<UIAlertAction>("Cancel", UIAlertAction::Style::cancel));
    alert->addAction(std::make_shared<UIAlertAction>("End", UIAlertAction::Style::destructive));
    screen->present(alert, false);
    advance(1);
    shoot(*window);
    // Far outside the panel. The range from 0.6 to 0.9 accepts a dimmed white but neither an
    // undimmed screen nor a nearly black one.
    const CGColor dimmed = at(20, 100);
    EXPECT_LT(dimmed.red, 0.9) << "the screen behind is dimmed";
    EXPECT_GT(dimmed.red, 0.6);
    // The 270-point panel in the middle, lighter than the dimmed screen around it.
    EXPECT_GT(at(60, 406).red, 0.9);
    EXPECT_GT(at(314, 406).red, 0.9);
    EXPECT_LT(at(50, 406).red, 0.9);
    // The dimmed screen is lighter than 0.6, so at a level of 0.3 it cannot be counted along with
    // the text.
    EXPECT_GT(darkPixels(CGRect(52, 330, 270, 80), 0.3), 50) << "the title and message";
    // The two actions side by side at the bottom of the panel: blue at the left, red at the right.
    int blue = 0, red = 0;
    // Steps of half a point visit every pixel once at 2 pixels per point.
    for (CGFloat y = 380; y < 480; y += 0.5) {
        for (CGFloat x = 60; x < 315; x += 0.5) {
            const CGColor c = at(x, y);
            // The panel's middle is at 187.5, so splitting at 187 tells the two buttons apart. The
            // upper limits on the other channels matter because the near-white panel is itself
            // high in blue and red.
            blue += x < 187 && c.blue > 0.8 && c.red < 0.3 ? 1 : 0;
            red += x > 187 && c.red > 0.8 && c.blue < 0.4 && c.green < 0.4 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 20);
    EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace vyn
