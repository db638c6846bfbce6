// Draws the kit's overlays, composite views, error states, the onboarding pages and the permission screen,
// one PNG each, into the folder named on the command line.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoginAndSignup/LoginInitializer.hpp"
#include "OnBoarding/OnBoardingInitializer.hpp"
#include "OnBoarding/OnBoardingVC.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/CustomView/ZActionCardView/ZActionCardView.hpp"
#include "UIKit/CustomView/ZActioonView/ZActionView.hpp"
#include "UIKit/CustomView/ZBannerView/ZBannerView.hpp"
#include "UIKit/CustomView/ZBlurView/ZBlurView.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownPresentable.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownTVC.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownViewController.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/CustomView/ZIconTextLabelView/ZIconTextLabelView.hpp"
#include "UIKit/CustomView/ZInfoView/ZInfoView.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/CustomView/ZPageControlView/ZPageControlView.hpp"
#include "UIKit/CustomView/ZPaymentView/ZPaymentView.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"
#include "UIKit/CustomView/ZToastView/ZToastProtocol.hpp"
#include "UIKit/ErrorView/CarErrorVM.hpp"
#include "UIKit/ErrorView/RUKErrorView.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "ZLocalizable.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Bundle.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace {

using namespace vyn;

// A data screen of the kit: its bar, the error state and toasts, and the country list.
class GalleryScreen : public ZBaseViewController,
                      public ZErrorPresenterProtocol,
                      public ZToastProtocol,
                      public ZDropDownPresentable,
                      public ZDropDownVCDataSource,
                      public ZDropDownVCDelegate {
public:
    // Follows the list below, so a new country needs no change elsewhere.
    int numberOfItems() const override { return static_cast<int>(countries.size()); }
    // Uses the row alone and ignores the section. The row has to be below numberOfItems(), as the
    // lookup is not checked. Each entry supplies the name, the flag's address built from that
    // name, and the dialling prefix.
    std::shared_ptr<ZTableViewCell> cell(const IndexPath& indexPath, ZTableView& tableView) override {
        auto cell = dequeueCell<ZDropDownTVC>(tableView, indexPath);
        const auto& [name, prefix] = countries[static_cast<std::size_t>(indexPath.row)];
        cell->config(name, "https://flags.example.com/" + name + ".png", prefix);
        return cell;
    }
    // Picking a row or tapping outside does nothing here, because the gallery only draws the open
    // list.
    void zDropDownViewController(ZDropDownViewController&, const IndexPath&) override {}
    void zDropDownViewControllerDidTapOutside(ZDropDownViewController&) override {}

    std::vector<std::pair<std::string, std::string>> countries = {
        {"India", "+91"}, {"United Arab Emirates", "+971"}, {"Singapore", "+65"}, {"Sri Lanka", "+94"}};
};

// Answers from the error it holds, so after setError() the title, message and image all follow the
// new one. The error must not be null: these methods dereference it without a check.
class TripErrorVM : public ZErrorVMProtocol {
public:
    explicit TripErrorVM(std::shared_ptr<ZError> error) : error_(std::move(error)) {}
    std::shared_ptr<ZError> error() const override { return error_; }
    void setError(std::shared_ptr<ZError> error) override { error_ = std::move(error); }
    std::string title() const override { return error_->title(); }
    std::string subTitle() const override { return error_->message(); }
    std::shared_ptr<UIImage> image() const override {
        // Only noInternet has a picture of its own; every other code falls back to the server
        // error image.
        return error_->code() == RUKErrorCode::noInternet ? ImageConfig::noInternetError()
                                                          : ImageConfig::serverError();
    }
    std::optional<std::string> imageUrl() const override { return std::nullopt; }
    std::string actionText() const override { return zLocalized(ZLocalizable::retry); }
    bool showAction() const override { return true; }

private:
    std::shared_ptr<ZError> error_;
};

// Supplies three pages that differ only in their image. Title and subtitle ignore the index and
// repeat the first onboarding page's texts.
struct Pages : ZPageContolDataSource {
    int numberOfItems(ZPageControlView&) override { return 3; }
    std::string pageControlViewImageNameFor(ZPageControlView&, int index) override {
        // The list must hold as many names as numberOfItems() returns. at() throws for an index
        // outside 0 to 2, and a negative one becomes a huge unsigned value and throws as well.
        return std::vector<std::string>{"onboardingImageFirst", "onboardingImageSecond",
                                        "onboardingImageThird"}
            .at(static_cast<std::size_t>(index));
    }
    std::string pageControlViewTitleFor(ZPageControlView&, int) override {
        return zLocalized(ZLocalizable::onboardingTitleFirst);
    }
    std::string pageControlViewSubTitleFor(ZPageControlView&, int) override {
        return zLocalized(ZLocalizable::onboardingDescFirst);
    }
};

// Runs the main loop for the given time, so that timers and animations can move on. The cast is
// needed because a duration in fractional seconds does not convert to the clock's own ticks
// implicitly; whatever is finer than one tick is cut off.
void run(double seconds) {
    RunLoop::main().runFor(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

// Keeps one current window. show() replaces it and write() takes a picture of it, so show() has to
// come first: the window is null until then. After that, write() may be called several times on
// the same window, as the onboarding pages do.
class Gallery {
public:
    explicit Gallery(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A fresh window showing `root` in a navigation controller.
    std::shared_ptr<UIWindow> show(const std::shared_ptr<UIViewController>& root) {
        window_ = std::make_shared<UIWindow>();
        window_->setRootViewController(std::make_shared<UINavigationController>(root));
        window_->makeKeyAndVisible();
        // Gives the new screen a second to appear before the caller adds to it or presents
        // something on it.
        run(1);
        return window_;
    }

    bool write(const std::string& name) {
        // Lets whatever the caller has just started, such as a presentation or a page change, play
        // for three seconds before the picture is taken. Callers therefore need no wait of their
        // own before write().
        run(3);
        const auto path = folder_ / (name + ".png");
        const bool written = window_->snapshot(path);
        // Reports both outcomes on standard output, while the return value carries a failure up to
        // the exit code in main().
        std::printf("%s %s\n", written ? "wrote" : "FAILED", path.c_str());
        return written;
    }

private:
    std::filesystem::path folder_;
    std::shared_ptr<UIWindow> window_;
};

// A screen shown on its own window with the standard bar, which takes the window's top safe area.
std::shared_ptr<GalleryScreen> barScreen(Gallery& gallery, const std::string& title) {
    auto screen = std::make_shared<GalleryScreen>();
    // The screen is shown before the bar is added, so that it already sits in a window when the
    // bar takes up the safe area.
    gallery.show(screen);
    auto bar = addNavBar<RUKNavBarDataSource>(*screen, {RUKNavBarItem::back});
    bar->config(title);
    return screen;
}

// Pins `view` below `above` (or the top), 16 points in from both sides of `root`.
void stack(UIView& root, const std::shared_ptr<UIView>& added, UIView* above, CGFloat gap = 16) {
    UIView& view = *added;
    root.addSubview(added);
    setSameLeadingTrailingConstraints(view, root, ZConstants::Padding::k16);
    // The gap counts only when there is a view above. The first view goes to a fixed 120 points
    // from the top of the root, whatever gap is passed. The view above must already be in the same
    // root.
    if (above != nullptr) {
        setBelowView(view, *above, gap);
    } else {
        setTopConstraint(view, root, 120);
    }
}

bool errorState(Gallery& gallery) {
    auto screen = barScreen(gallery, "Trips");
    // The error passes through two layers: ZError holds the code, and TripErrorVM turns it into
    // texts and an image. The bar is dereferenced without a check, so the screen has to be one
    // that barScreen() has fitted out.
    screen->showZError(std::make_shared<TripErrorVM>(std::make_shared<ZError>(RUKErrorCode::noInternet)),
                       *screen->zBaseNavigationBar());
    return gallery.write("error-state");
}

bool errorCards(Gallery& gallery) {
    bool ok = true;
    struct Card {
        std::string name;
        ZSheetType type;
        std::shared_ptr<ZError> error;
    };
    // The name of each entry becomes its file name, so it has to be unique, or a later card would
    // overwrite an earlier one.
    for (const Card& card : std::vector<Card>{
             {"error-card-sheet", ZSheetType::error, ZError::default_()},
             {"error-card-new-user", ZSheetType::success,
              std::make_shared<ZError>("Welcome aboard", "This number has no account yet. Register to go on.",
                                       RUKErrorCode::iosLoginNewUser)},
             {"error-card-existing-user", ZSheetType::warning,
              std::make_shared<ZError>("Already registered",
                                       "This e-mail address has an account. Log in instead.",
                                       RUKErrorCode::iosLoginExistingUser)}}) {
        // Each card gets a new screen and window, so a sheet from the round before cannot show up
        // behind the next one.
        auto screen = barScreen(gallery, "Settings");
        // The error is wrapped in a view model, the view shows that model, and the sheet hosts the
        // view. The sheet type is chosen apart from the error, so both have to be picked to match
        // in the list above.
        auto view = std::make_shared<RUKErrorView>(std::make_shared<CarErrorVM>(card.error));
        auto sheet = ZSheetViewController::create(card.type, view);
        presentViewController(*screen, sheet, sheet->modalPresentationStyle());
        // The call stands to the left of && so that it runs even when an earlier card has failed.
        // The other way round, the first failure would skip all later pictures.
        ok = gallery.write(card.name) && ok;
    }
    return ok;
}

bool dropDown(Gallery& gallery) {
    auto screen = barScreen(gallery, "Log in");
    auto control = std::make_shared<ZLabelView>(ZFontType::body2, false);
    control->config("+91  ▾");
    screen->view()->addSubview(control);
    setLeadingConstraint(*control, *screen->view(), 16);
    setTopConstraint(*control, *screen->view(), 160);
    // Turns the constraints into a frame now, so that the drop-down is presented from a control
    // that already has its place and size.
    screen->view()->layoutIfNeeded();
    screen->presentDropDown(control);
    return gallery.write("drop-down");
}

bool toasts(Gallery& gallery) {
    auto screen = barScreen(gallery, "Home");
    // A coloured block along the bottom edge, 200 points high. The first and third toasts are
    // given it as their footer and the second is not, so both kinds of call are made.
    auto footer = std::make_shared<UIView>();
    footer->setBackgroundColor(ZBackgroundColor::info());
    screen->view()->addSubview(footer);
    setSameLeadingTrailingConstraints(*footer, *screen->view(), 0);
    setBottomConstraint(*footer, *screen->view(), 0);
    setHeightConstraint(*footer, 200);
    NSMutableAttributedString message("Your trip was removed");
    // The range starts at 0 and takes its length from the message, so colour and font cover the
    // whole text even if the wording changes.
    message.addAttributes({{NSAttributedString::Keys::foregroundColor, UIColor::white()},
                           {NSAttributedString::Keys::font, ZFont::getFontProperties(ZFontType::body2).font}},
                          NSRange{0, message.length()});
    // All three toasts are requested before the main loop runs again. The picture shows what is on
    // the screen three seconds later, when write() has let it run.
    screen->showToast(message, footer);
    screen->showToast("Drive safely and earn", ImageConfig::like(), "points");
    screen->showToast("Settings saved", std::nullopt, std::nullopt, footer);
    return gallery.write("toast");
}

bool snippets(Gallery& gallery) {
    auto screen = barScreen(gallery, "Snippets");
    UIView& root = *screen->view();
    // Points to the view added last. The raw pointer stays valid because the shared pointers of
    // all four snippets live until the function returns.
    UIView* above = nullptr;
    auto large = std::make_shared<ZSnippetView>(ZSnippetViewType::large);
    // This size passes every text. The ones below pass nullopt in different positions, so the
    // picture also shows how each layout looks with a part left out. The icon or image is set
    // separately after config().
    large->config("", "Location permission", "Allow location access all the time to detect trips.", "Grant",
                  ZLabelColor::accent(), "Needed");
    large->setIcon(ZIcon::refresh);
    stack(root, large, above);
    above = large.get();
    auto small = std::make_shared<ZSnippetView>(ZSnippetViewType::small);
    small->config("", "Hard braking", "3 alerts", std::nullopt, ZLabelColor::accent(), std::nullopt);
    small->setImage(ImageConfig::brakesPrimary());
    // A gap of 24 instead of the default 16 keeps the neighbouring snippets visibly apart.
    stack(root, small, above, 24);
    above = small.get();
    auto xsmall = std::make_shared<ZSnippetView>(ZSnippetViewType::xsmall);
    xsmall->config("", "Over-speeding", std::nullopt, "See on map", ZLabelColor::accent(), "New");
    xsmall->setImage(ImageConfig::speedLimitPrimary());
    stack(root, xsmall, above, 24);
    above = xsmall.get();
    // Gets neither an icon nor an image, and leaves the trailing arguments of config() at their
    // defaults.
    auto noImage = std::make_shared<ZSnippetView>(ZSnippetViewType::noImage);
    noImage->config("", "Home", "12th Main Road, Indiranagar, Bengaluru 560038");
    stack(root, noImage, above, 24);
    return gallery.write("snippets");
}

bool onboarding(Gallery& gallery) {
    auto host = std::make_shared<GalleryScreen>();
    gallery.show(host);
    OnBoardingInitializer::initiateLogin(*host, true);
    // Lets the flow finish presenting on the host, so that presentedViewController() below has
    // something to return.
    run(1);
    bool ok = gallery.write("onboarding-1");
    // Reaches into the presented flow to find the screen whose button is to be tapped. Each cast
    // gives null when the type is not the expected one, and the function then reports failure,
    // with only the first page written.
    auto flow = std::dynamic_pointer_cast<UINavigationController>(host->presentedViewController());
    auto screen = flow ? std::dynamic_pointer_cast<OnBoardingVC>(flow->viewControllers().front()) : nullptr;
    if (screen == nullptr) {
        return false;
    }
    // Each tap moves on one page, and the three seconds inside write() let that change finish
    // before the picture and before the next tap. Two taps are enough for three pages.
    UserEvents::tap(*screen->proceedButton());
    ok = gallery.write("onboarding-2") && ok;
    UserEvents::tap(*screen->proceedButton());
    return gallery.write("onboarding-3") && ok;
}

bool permissionScreen(Gallery& gallery) {
    // Shown directly and not through barScreen(), so the gallery adds no standard bar of its own
    // to this screen.
    gallery.show(
        std::make_shared<RUKPermissionVC>(std::make_shared<RUKPermissionVM>(PermissionType::location)));
    return gallery.write("permission-screen");
}

bool carousel(Gallery& gallery) {
    auto screen = barScreen(gallery, "Carousel");
    // Kept in a local variable so that the data source lives until the picture is written, whether
    // or not the view holds on to it.
    auto pages = std::make_shared<Pages>();
    auto view = std::make_shared<ZPageControlView>();
    view->setDataSource(pages);
    screen->view()->addSubview(view);
    setSameLeadingTrailingConstraints(*view, *screen->view(), 0);
    setTopConstraint(*view, *screen->view(), 120);
    // The view is pinned at the top and the sides only, so its height has to be given.
    setHeightConstraint(*view, 560);
    // Comes after the data source and the constraints, so that the pages are built from Pages in a
    // view that is already placed.
    view->reloadData();
    return gallery.write("carousel");
}

// Most of these views form a chain down the screen: chip, info, banner, card, icon text and
// payment, each placed below the one before. To insert a view, the one after it must be
// re-anchored, or the two will overlap.
bool composites(Gallery& gallery) {
    auto screen = barScreen(gallery, "Kit views");
    UIView& root = *screen->view();
    auto chip = std::make_shared<ZLabelView>();
    chip->config("Excellent", ZLabelColor::inverse());
    root.addSubview(chip);
    setLeadingConstraint(*chip, root, 16);
    setTopConstraint(*chip, root, 120);
    auto plainChip = std::make_shared<ZLabelView>(ZFontType::caption, false);
    plainChip->config("Score 87");
    root.addSubview(plainChip);
    // Sits beside the first chip, centred on the same line. It is not part of the vertical chain:
    // the info view below hangs from the first chip.
    setAfterView(*plainChip, *chip, 16);
    setCenterYConstraint(*plainChip, *chip);

    auto info = std::make_shared<ZInfoView>();
    info->setText("Your score is the average of your last ten trips.", "Good to know");
    root.addSubview(info);
    setSameLeadingTrailingConstraints(*info, root, ZConstants::Padding::k16);
    setBelowView(*info, *chip, 16);

    auto banner = std::make_shared<ZBannerView>(ZBannerViewType::large);
    banner->config("Refer a friend", "Both of you get a free week of premium insights.", std::nullopt);
    banner->setBackgroundColor(ZBackgroundColor::info());
    root.addSubview(banner);
    setSameLeadingTrailingConstraints(*banner, root, ZConstants::Padding::k16);
    setBelowView(*banner, *info, 16);

    auto card = std::make_shared<ZActionCardView>(ZIcon::refresh, "Refresh score");
    card->config("Weekly summary", "Your score rose by five points this week. Keep braking gently.");
    root.addSubview(card);
    setSameLeadingTrailingConstraints(*card, root, ZConstants::Padding::k16);
    setBelowView(*card, *banner, 16);

    auto iconText = std::make_shared<ZIconTextLabelView>(ZIconTextLabelViewType::horizontal);
    iconText->setData(ZIcon::refresh, "Synced just now");
    root.addSubview(iconText);
    setLeadingConstraint(*iconText, root, 16);
    setBelowView(*iconText, *card, 16);

    auto payment = std::make_shared<ZPaymentView>();
    payment->config(ImageConfig::cab(), "Visa ending 4242", ZIcon::refresh);
    root.addSubview(payment);
    setLeadingConstraint(*payment, root, 16);
    // Only the leading edge is pinned, so the width is fixed here instead of following from the
    // sides.
    setWidthConstraint(*payment, 200);
    setBelowView(*payment, *iconText, 16);

    auto action = std::make_shared<ZActionView>();
    // This view hangs from the bottom edge and not from the chain above. Being added last it lies
    // in front, and the white background hides whatever part of the chain reaches down behind it.
    action->setBackgroundColor(ZBackgroundColor::white());
    action->config("Save changes", "You can change these later in settings.");
    root.addSubview(action);
    setSameLeadingTrailingConstraints(*action, root, 0);
    setBottomConstraint(*action, root, 0);
    return gallery.write("composite-views");
}

bool backdrops(Gallery& gallery) {
    auto screen = barScreen(gallery, "Backdrops");
    UIView& root = *screen->view();
    auto info = std::make_shared<ZInfoView>();
    info->setText("Text behind the backdrops, half dimmed and half blurred.", "Behind");
    // Added before the backdrops so that it lies behind them. It starts at 300, inside the band
    // from 250 to 450 that they cover.
    root.addSubview(info);
    setSameLeadingTrailingConstraints(*info, root, ZConstants::Padding::k16);
    setTopConstraint(*info, root, 300);
    auto dimmed = std::make_shared<ZBlurView>(ZBackgroundViewStyle::dimmed());
    auto blurred = std::make_shared<ZBlurView>(ZBackgroundViewStyle::blurredDark());
    // The dimmed backdrop covers 0 to 187.5 and the blurred one 187.5 to 375, so they meet without
    // a gap or overlap. Both numbers are written as CGFloat because the braced list needs pairs of
    // one type; a plain 0 would make the first a pair with int and the loop would not compile.
    for (const auto& [backdrop, leading] :
         {std::pair{dimmed, CGFloat{0}}, std::pair{blurred, CGFloat{187.5}}}) {
        root.addSubview(backdrop);
        setLeadingConstraint(*backdrop, root, leading);
        setWidthConstraint(*backdrop, 187.5);
        setTopConstraint(*backdrop, root, 250);
        setHeightConstraint(*backdrop, 200);
        // Called only once the backdrop is in the root and has all four constraints.
        backdrop->show();
    }
    return gallery.write("backdrops");
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 if at least one picture failed and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out-dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Starts the clock at the same fixed moment on each run, so that pictures do not depend on the
    // time of day. It has to be in place before the first screen is shown and before run()
    // measures any time.
    VirtualClock::install(Clock::time_point(std::chrono::seconds(1'700'000'000)));
#ifdef VYN_GALLERY_BUNDLE_DIR
    // Takes the parent of the named folder as the main bundle's path. It is set before the fonts
    // are loaded and before any screen asks for images or texts.
    Bundle::setMainBundlePath(std::filesystem::path(VYN_GALLERY_BUNDLE_DIR).parent_path());
#endif
    ZFontLoader::loadAllFonts();
    LoginInitializer::setLoginScreenMaker(nullptr);

    Gallery gallery(folder);
    bool ok = errorState(gallery);
    // As in errorCards(), the call comes first in the expression, so one failed picture does not
    // keep the others from being drawn.
    ok = errorCards(gallery) && ok;
    ok = dropDown(gallery) && ok;
    ok = toasts(gallery) && ok;
    ok = snippets(gallery) && ok;
    ok = onboarding(gallery) && ok;
    ok = permissionScreen(gallery) && ok;
    ok = carousel(gallery) && ok;
    ok = composites(gallery) && ok;
    ok = backdrops(gallery) && ok;
    // Lets work still waiting on the main loop, such as a toast that has yet to go away, run while
    // the gallery and its last window still exist.
    run(10);
    return ok ? 0 : 1;
}
