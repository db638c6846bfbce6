// Draws the views of the screen framework, each on its own screen, to PNGs in the folder named on the
// command line: the three navigation bars, the loader, progress views, page control, pulse, web screen,
// header block, shimmer and the styled text view, collection view and slider.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/CarBookingStatusHeaderView.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/PageControl/ZPageControl.hpp"
#include "UIKit/ProgressViews/ZIndeterminateProgressView.hpp"
#include "UIKit/ProgressViews/ZProgressView.hpp"
#include "UIKit/Slider/ZSlider.hpp"
#include "UIKit/TextView/ZTextView.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/WebView/ZWebViewVC.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "UIKit/ZShimmer/ZShimmerLoadable.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Bundle.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UIWindow.hpp"

namespace {

using namespace vyn;
namespace fs = std::filesystem;

// A screen whose content is built by `build` once it has loaded.
class GalleryScreen : public ZBaseViewController {
public:
    // Construction only stores the builder; it runs in viewDidLoad, when there is a view to add
    // subviews to. Locals that a builder captures by reference must therefore outlive the call
    // that makes the screen.
    explicit GalleryScreen(std::function<void(GalleryScreen&)> build) : build_(std::move(build)) {}
    void viewDidLoad() override {
        // The base class loads first, so the builder's views go onto a screen whose own set-up is
        // done.
        ZBaseViewController::viewDidLoad();
        build_(*this);
    }

private:
    std::function<void(GalleryScreen&)> build_;
};

// Turns the main run loop for the given time, so that layout, timers and animations advance before
// a picture is taken. The cast is needed because fractional seconds don't convert implicitly to
// whole nanoseconds: 0.5 becomes 500,000,000.
void settle(double seconds = 0.5) {
    RunLoop::main().runFor(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
}

// Shows the screen on a window of its own (pushed above a root screen) and writes it to `file`.
bool draw(const fs::path& file, const std::function<void(GalleryScreen&)>& build,
          const std::function<void(GalleryScreen&)>& afterShown = nullptr) {
    auto window = std::make_shared<UIWindow>();
    auto screen = std::make_shared<GalleryScreen>(build);
    // The bare root controller gives the drawn screen something beneath it in the stack, as it
    // would have when pushed in an app.
    auto navigation = std::make_shared<UINavigationController>(std::make_shared<ZBaseViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // Pushed without animation, so no half-finished transition can end up in the picture.
    navigation->pushViewController(screen, false);
    settle();
    // An empty function tests false, so screens without a second step skip this. Otherwise the
    // step starts from a screen that has already settled, and gets half a second of its own before
    // the snapshot.
    if (afterShown) {
        afterShown(*screen);
        settle();
    }
    // A failed write is reported and returned rather than thrown, so the caller can go on to the
    // next picture.
    const bool written = window->snapshot(file);
    std::printf("%s %s\n", written ? "wrote" : "FAILED", file.c_str());
    return written;
}

// A column of captioned rows under the screen's top, for the small views.
std::shared_ptr<UIStackView> column(GalleryScreen& screen) {
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UIStackView::Axis::vertical);
    stack->setSpacing(24);
    // The stack joins the screen's view before it is constrained, since a constraint between two
    // views needs them in one hierarchy.
    screen.view()->addSubview(stack);
    setTopConstraint(*stack, *screen.view(), 120);
    setSameLeadingTrailingConstraints(*stack, *screen.view(), 24);
    return stack;
}

std::shared_ptr<ZLabel> caption(const std::string& text) {
    auto label = std::make_shared<ZLabel>(ZFontType::overline, ZLabelColor::secondary());
    label->setText(text);
    return label;
}

// Overrides the maximum alone and inherits the rest of the protocol. The value 35 that main sets
// is thus measured against a range ending at 100.
struct SliderData : ZSliderProtocol {
    float maximumValue() const override { return 100; }
};

// A bare view that can carry a shimmer. Its data starts as nullopt and main never sets it, so
// dataLoaded() still reports nothing when main calls addOrRemoveShimmer.
class Placeholder : public UIView, public ZShimmerLoadable<std::string> {
public:
    const std::optional<std::string>& dataLoaded() const override { return data_; }
    void setDataLoaded(std::optional<std::string> data) override { data_ = std::move(data); }

private:
    std::optional<std::string> data_;
};

struct Header : CarBookingStatusHeaderViewSetter {
    std::optional<std::string> headerText() const override { return "Verify your mobile number"; }
    std::optional<std::string> subHeaderText() const override {
        return "We have sent a one-time password to +91 98765 43210. Enter it below to continue.";
    }
    // No styled text is offered, which leaves the plain sub-header as the one text supplied.
    std::optional<NSAttributedString> subHeaderAttributedText() const override { return std::nullopt; }
    UIColor headerLabelColor() const override { return ZLabelColor::primary(); }
    UIColor subHeaderLabelColor() const override { return ZLabelColor::secondary(); }
    UIColor headerBackgroundColor() const override { return ZColor::phantomgrey01(); }
};

// A scroll view filling the screen whose content starts with a green band, so that what a bar lets through
// shows; `scrolled` runs with it once the screen is shown.
std::shared_ptr<UIScrollView> scrollingContent(GalleryScreen& screen) {
    auto scroll = std::make_shared<UIScrollView>(CGRect(0, 0, 375, 812));
    // Content 2000 high in a frame 812 high leaves 1188 points to scroll, well beyond the largest
    // offset used here, 120.
    scroll->setContentSize({375, 2000});
    // The band is taller than any offset used: scrolled by 120, its lower 120 points still lie at
    // the top of the screen, behind the bar.
    auto band = std::make_shared<UIView>(CGRect(0, 0, 375, 240));
    band->setBackgroundColor(ZColor::evergreen06());
    scroll->addSubview(band);
    // Both scrolling builders call this before they install their bar, so the bar is added later
    // and lies in front of the content.
    screen.view()->addSubview(scroll);
    return scroll;
}

// Scrolls to each offset in turn, handing every scroll event to the bar as its screen would.
template <class Bar>
void scrollThrough(UIScrollView& scroll, Bar& bar, std::initializer_list<CGFloat> offsets) {
    for (CGFloat y : offsets) {
        // The offset is set before the bar is told, because the bar is handed the scroll view
        // itself and would otherwise see the previous position.
        scroll.setContentOffset({0, y});
        bar.scrollViewDidScroll(scroll);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage; 1 is kept for a picture that failed, 0 for success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out-dir>\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    // Missing parent folders are made too, and a folder that already exists is no error. A failure
    // throws and ends the run.
    fs::create_directories(out);
#ifdef VYN_GALLERY_BUNDLE_DIR
    // The macro names a bundle folder at build time and its parent becomes the main bundle path:
    // /build/app/Some.bundle gives /build/app. This comes before fonts and images are asked for,
    // so their lookups can use it.
    Bundle::setMainBundlePath(fs::path(VYN_GALLERY_BUNDLE_DIR).parent_path());
#endif
    ZFontLoader::loadAllFonts();
    // Results are gathered with &=, which doesn't short-circuit: after one failure the remaining
    // pictures are still drawn.
    bool ok = true;

    ok &= draw(out / "navbar.png", [](GalleryScreen& screen) {
        auto bar =
            addNavBar<RUKNavBarDataSource>(screen, {RUKNavBarItem::backDark, RUKNavBarItem::alertList}, true);
        bar->config("Trip alerts", "12 Mar, 09:40 · 18.2 km");
    });
    // Each scrolling bar at rest and scrolled.
    std::shared_ptr<UIScrollView> scroll;
    // Declared outside the lambdas so that the builder can fill them and the later scrolling step
    // can reach the same objects. Each draw builds a fresh screen and overwrites both, so they
    // refer to the latest one.
    std::shared_ptr<ZTransparentNavBar<RUKNavBarDataSource>> transparent;
    const auto transparentScreen = [&](GalleryScreen& screen) {
        scroll = scrollingContent(screen);
        transparent = addTransparentNavBar<RUKNavBarDataSource>(screen, {RUKNavBarItem::back});
        transparent->config("Welcome", "Drive safely, score better");
    };
    ok &= draw(out / "transparent-navbar.png", transparentScreen);
    ok &= draw(out / "transparent-navbar-scrolled.png", transparentScreen, [&](GalleryScreen&) {
        scrollThrough(*scroll, *transparent, {50, 120});
    });
    std::shared_ptr<ZLargeNavBar<RUKNavBarDataSource>> large;
    const auto largeScreen = [&](GalleryScreen& screen) {
        scroll = scrollingContent(screen);
        large = addLargeNavBar<RUKNavBarDataSource>(screen, {RUKNavBarItem::backDark, RUKNavBarItem::intro});
        large->config("Settings", "Vehicle, home and office");
    };
    ok &= draw(out / "large-navbar.png", largeScreen);
    ok &= draw(out / "large-navbar-collapsed.png", largeScreen, [&](GalleryScreen&) {
        // Reaches 100 in four steps, so the bar gets an event at each stage of the scroll rather
        // than a single jump.
        scrollThrough(*scroll, *large, {25, 50, 75, 100});
    });
    ok &= draw(
        out / "loader.png",
        [](GalleryScreen& screen) {
            auto bar = addNavBar<RUKNavBarDataSource>(screen, {RUKNavBarItem::backDark}, true);
            bar->config("Past trips");
            showHUD(screen);
        },
        [](GalleryScreen&) {
            const auto& image = ZLoaderPresenter::shared().loader()->imageView();
            // The loader's image may arrive after the screen is shown, so the run loop turns until
            // it is there, for at most 10 seconds. On a time-out the picture is taken all the
            // same.
            RunLoop::main().runUntil([&] { return image->image() != nullptr; }, std::chrono::seconds(10));
        });
    // The loader is shared and outlives the screen it was shown on, so it is detached before the
    // next picture.
    ZLoaderPresenter::shared().loader()->removeFromSuperview();
    ok &= draw(out / "progress.png", [](GalleryScreen& screen) {
        auto stack = column(screen);
        stack->addArrangedSubview(caption("Progress 40 %"));
        auto bar = ZProgressView::get();
        bar->setProgress(0.4f);
        stack->addArrangedSubview(bar);
        stack->addArrangedSubview(caption("Indeterminate"));
        auto busy = std::make_shared<ZIndeterminateProgressView>();
        stack->addArrangedSubview(busy);
    });
    ok &= draw(out / "page-control.png", [](GalleryScreen& screen) {
        auto control = std::make_shared<ZPageControl>();
        screen.view()->addSubview(control);
        setCenterView(*control, *screen.view());
        // The page count comes before the selection, so that the selected index falls within
        // existing pages.
        control->setNumberOfPages(4);
        control->setSelected(1);
    });
    std::shared_ptr<ZImageView> pulsing;
    ok &= draw(
        out / "pulse.png",
        [&](GalleryScreen& screen) {
            pulsing = std::make_shared<ZImageView>("brakesPrimary");
            screen.view()->addSubview(pulsing);
            // The middle of a 375 by 812 screen: 375 / 2 = 187.5 and 812 / 2 = 406.
            pulsing->setCenter({187.5, 406});
        },
        [&](GalleryScreen&) {
            pulsing->startPulseAnimation();
            // draw settles for another 0.5 seconds afterwards, so the snapshot falls about 1.7
            // seconds into the pulse.
            settle(1.2);
        });
    // Built by hand instead of through draw, which makes a GalleryScreen of its own, while here
    // the web controller is itself the screen. A null result from make skips the picture.
    std::shared_ptr<ZWebViewVC> web = ZWebViewVC::make("http://127.0.0.1:9/help center", "Help", "FAQ");
    if (web) {
        auto window = std::make_shared<UIWindow>();
        auto navigation = std::make_shared<UINavigationController>(std::make_shared<ZBaseViewController>());
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(web, false);
        // Waits for loading to stop, whether or not the page arrived, and for no more than 10
        // seconds.
        RunLoop::main().runUntil([&] { return !web->webView()->isLoading(); }, std::chrono::seconds(10));
        settle();
        ok &= window->snapshot(out / "web-screen.png");
        std::printf("wrote %s\n", (out / "web-screen.png").c_str());
    }
    ok &= draw(out / "header-block.png", [](GalleryScreen& screen) {
        auto block = std::make_shared<CarBookingStatusHeaderView>();
        screen.view()->addSubview(block);
        setTopConstraint(*block, *screen.view());
        setSameLeadingTrailingConstraints(*block, *screen.view());
        block->config(Header());
        // Added after the block, which starts at the very top of the screen, so that the bar lies
        // over it.
        addNavBar<RUKNavBarDataSource>(screen, {RUKNavBarItem::back});
    });
    std::shared_ptr<Placeholder> card;
    ok &= draw(
        out / "shimmer.png",
        [&](GalleryScreen& screen) {
            card = std::make_shared<Placeholder>();
            // Centred across the screen: 24 + 327 + 24 = 375.
            card->setFrame(CGRect(24, 200, 327, 120));
            screen.view()->addSubview(card);
            auto title = std::make_shared<ZLabel>(ZFontType::h6);
            title->setFrame(CGRect(16, 16, 200, 28));
            title->setText("Last trip");
            auto icon = std::make_shared<ZImageView>("speedLimitPrimary");
            icon->setFrame(CGRect(16, 56, 48, 48));
            auto detail = std::make_shared<ZLabel>(ZFontType::body2);
            detail->setFrame(CGRect(80, 64, 220, 20));
            detail->setText("18.2 km · 34 min");
            // The element type is spelled out because the three pointers have different types and
            // share only UIView as a base.
            for (const auto& view : std::vector<std::shared_ptr<UIView>>{title, icon, detail}) {
                card->addSubview(view);
            }
        },
        [&](GalleryScreen&) {
            // Started once the card and its subviews are on screen. With draw's own wait, the
            // snapshot comes about 0.8 seconds later.
            card->addOrRemoveShimmer();
            settle(0.3);
        });
    ok &= draw(out / "controls.png", [](GalleryScreen& screen) {
        auto stack = column(screen);
        stack->addArrangedSubview(caption("Text view"));
        auto text = std::make_shared<ZTextView>();
        text->setText("Notes about this trip: the car was a rental, and the route went through the city.");
        // A scrolling view gives a stack no useful height of its own, so this one and the
        // collection view get fixed heights.
        setHeightConstraint(*text, 96);
        stack->addArrangedSubview(text);
        stack->addArrangedSubview(caption("Collection view"));
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        auto collection = std::make_shared<ZCollectionView>(CGRect::zero(), layout);
        // The collection view is given no data source here, so the border is what makes its area
        // visible.
        collection->layer()->setBorderWidth(1);
        collection->layer()->setBorderColor(ZColor::phantomgrey02().cgColor());
        setHeightConstraint(*collection, 80);
        stack->addArrangedSubview(collection);
        stack->addArrangedSubview(caption("Slider"));
        auto slider = std::make_shared<ZSlider>(std::make_shared<SliderData>());
        slider->setValue(35);
        stack->addArrangedSubview(slider);
    });
    return ok ? 0 : 1;
}
