/*
 * Assembles a bottom sheet from backdrop, panel, top rule and close button, and animates it in and
 * out with two transition objects that it hands out as its own transitioning delegate. viewDidLoad
 * builds the views, colours the rule by type and places the content, whose height sets the
 * panel's. The animators move frames by hand on top of that constraint layout. A tap on the close
 * button runs handleBackOrDismiss, which dismisses the sheet and reports the content's error
 * record to the delegate once the dismissal has completed.
 */
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZIconButton.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {

namespace {

constexpr double presentDuration = 0.6;
constexpr double backdropFadeInDuration = 0.3;
constexpr double dismissDuration = 0.4;
// A damping of 1 lets the spring settle without swinging past its end position.
constexpr CGFloat springDamping = 1.0;
constexpr CGFloat springVelocity = 0.2;

// The panel moves by its own height, so it starts (or ends) just below the screen's bottom edge.
void moveDownByOwnHeight(UIView& view) {
    CGRect frame = view.frame();
    frame.origin.y += frame.size.height;
    view.setFrame(frame);
}

void setOriginY(UIView& view, CGFloat y) {
    CGRect frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

// The backdrop fades in first; after it the panel springs up from below, and the close button shows once
// the spring has settled. The transition reports 0.6 s although the whole takes 0.9 s.
class ZSheetViewControllerTransitionPresenter : public UIViewControllerAnimatedTransitioning {
public:
    double transitionDuration(UIViewControllerContextTransitioning*) override { return presentDuration; }

    void animateTransition(UIViewControllerContextTransitioning& context) override {
        auto* sheet = dynamic_cast<ZSheetViewController*>(
            context.viewController(UIViewControllerContextTransitioning::Key::to));
        // Without a sheet there is nothing to animate, but the transition must still be completed
        // or it would stay pending.
        if (sheet == nullptr) {
            context.completeTransition(true);
            return;
        }
        const auto& root = sheet->view();
        context.containerView().addSubview(root);
        root->setFrame(context.finalFrame(*sheet));
        // The constraints have to be resolved now, because the panel's frame is read below as its
        // resting place.
        root->layoutIfNeeded();

        auto backdrop = sheet->backgroundView();
        backdrop->setAlpha(0);
        UIView::animate(backdropFadeInDuration, 0, UIViewAnimationOptions::curveLinear,
                        [backdrop] { backdrop->setAlpha(1); });

        auto panel = sheet->containerView();
        auto closeButton = sheet->closeButton();
        // Taken before the panel is moved. On a root 800 high with a panel of 300, restingY is
        // 500; the panel starts at 800 and springs back to 500.
        const CGFloat restingY = panel->frame().origin.y;
        closeButton->setHidden(true);
        moveDownByOwnHeight(*panel);
        // The delay equals the backdrop's fade time, so the panel starts to move as the fade ends.
        // The closures hold the views by shared_ptr but the context by reference, so the context
        // must live until the completion runs.
        UIView::animate(
            presentDuration, backdropFadeInDuration, springDamping, springVelocity,
            UIViewAnimationOptions::curveEaseIn, [panel, restingY] { setOriginY(*panel, restingY); },
            [closeButton, &context](bool finished) {
                closeButton->setHidden(false);
                context.completeTransition(finished);
            });
    }
};

// Backdrop and close button go at once while the panel slides down out of the screen.
class ZSheetViewControllerTransitionDismisser : public UIViewControllerAnimatedTransitioning {
public:
    double transitionDuration(UIViewControllerContextTransitioning*) override { return dismissDuration; }

    void animateTransition(UIViewControllerContextTransitioning& context) override {
        auto* sheet = dynamic_cast<ZSheetViewController*>(
            context.viewController(UIViewControllerContextTransitioning::Key::from));
        if (sheet == nullptr) {
            context.completeTransition(true);
            return;
        }
        auto backdrop = sheet->backgroundView();
        auto panel = sheet->containerView();
        auto closeButton = sheet->closeButton();
        // The button is moved by its own frame, since shifting the panel's frame by hand does not
        // carry it along; the root's height puts it at the bottom edge.
        const CGFloat rootHeight = sheet->view()->frame().size.height;
        UIView::animate(dismissDuration, 0, UIViewAnimationOptions::curveLinear, [backdrop, closeButton] {
            backdrop->setAlpha(0);
            closeButton->setHidden(true);
        });
        // Starts together with the fade above and lasts as long, so this one completion can end
        // the transition for both.
        UIView::animate(
            dismissDuration, 0, springDamping, springVelocity, UIViewAnimationOptions::curveEaseOut,
            [panel, closeButton, rootHeight] {
                moveDownByOwnHeight(*panel);
                setOriginY(*closeButton, rootHeight);
            },
            [&context](bool finished) { context.completeTransition(finished); });
    }
};

}  // namespace

// create passes the same object for both pointers, once as the view to show and once as the source
// of the error record, so no cast is needed later. The private Passkey keeps outside code from
// calling this constructor although make_shared needs it public.
ZSheetViewController::ZSheetViewController(Passkey, ZSheetType sheetType, std::shared_ptr<UIView> contentView,
                                           std::shared_ptr<ZSheetErrorProtocol> content)
    : type_(sheetType), contentView_(std::move(contentView)), content_(std::move(content)) {}

CGFloat ZSheetViewController::maxHeight() {
    // With a screen of 800, a bar of 44 and safe areas of 47 and 34, the result is 800 - (44 + 47
    // + 34 + 16) = 659.
    return UIScreen::main().bounds().size.height -
           (ZConstants::navBarHeight + topSafeArea() + bottomSafeArea() + rawValue(ZConstants::Padding::k16));
}

// Runs after make_shared, not in the constructor, because shared_from_this needs an owner. The
// overCurrentContext style keeps the presenting screen visible behind the translucent backdrop.
void ZSheetViewController::config() {
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    setModalTransitionStyle(ModalTransitionStyle::coverVertical);
    setTransitioningDelegate(std::shared_ptr<UIViewControllerTransitioningDelegate>(
        std::static_pointer_cast<ZSheetViewController>(shared_from_this()), this));
}

void ZSheetViewController::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    // The order matters: setup creates the rule that configure colours and that the content is
    // pinned beneath.
    setup();
    configure();
    if (contentView_ != nullptr) {
        configureContentView(contentView_);
    }
}

void ZSheetViewController::viewDidAppear(bool animated) {
    ZBaseViewController::viewDidAppear(animated);
    // The field takes focus after the sheet has appeared, so the keyboard does not come up during
    // the panel's spring.
    if (textField_ != nullptr) {
        textField_->becomeFirstResponder();
    }
}

void ZSheetViewController::setup() {
    // The root stays clear so that the backdrop alone dims the screen and can fade separately from
    // the panel.
    view()->setBackgroundColor(ZBackgroundColor::clear());
    // The backdrop is added first and so lies behind the others; the close button comes last
    // because it is constrained to the panel.
    createBackgroundView();
    createContainerView();
    createCloseButton();
}

void ZSheetViewController::createBackgroundView() {
    backgroundView_ = std::make_shared<ZUIView>();
    backgroundView_->setBackgroundColor(ZBackgroundColor::overlay());
    view()->addSubview(backgroundView_);
    setConstraintEqualTo(*backgroundView_, *view(), 0);
}

void ZSheetViewController::createContainerView() {
    containerView_ = std::make_shared<ZUIView>();
    containerView_->setBackgroundColor(ZBackgroundColor::white());
    view()->addSubview(containerView_);
    setSameLeadingTrailingConstraints(*containerView_, *view(), 0);
    // No top or height is set for the panel here: it hangs on the bottom edge and grows upward
    // with its content.
    setBottomConstraint(*containerView_, *view(), 0);
    createTopSeparator();
}

void ZSheetViewController::createTopSeparator() {
    topSeparator_ = std::make_shared<ZSeparator>(ZSeparatorType::horizontal);
    topSeparator_->setSeparatorThickness(ZConstants::Separator::four);
    containerView_->addSubview(topSeparator_);
    setSameLeadingTrailingConstraints(*topSeparator_, *containerView_, 0);
    setTopConstraint(*topSeparator_, *containerView_, 0);
}

void ZSheetViewController::createCloseButton() {
    closeButton_ = std::make_shared<ZIconButton>();
    closeButton_->setIcon(ZIcon::close);
    closeButton_->setBackgroundColor(ZButtonBackgroundColor::inactive());
    // Half the side length as radius turns the square button into a circle.
    addCornerRadius(*closeButton_, value(ZConstants::ButtonHeight::close) / 2);
    closeButton_->addTarget(this, &ZSheetViewController::closeButtonTapped, UIControl::Event::touchUpInside);
    view()->addSubview(closeButton_);
    setSameWidthAndHeightConstraint(*closeButton_, value(ZConstants::ButtonHeight::close));
    setTrailingConstraint(*closeButton_, *view(), ZConstants::Padding::k16);
    setAboveView(*closeButton_, *containerView_, ZConstants::Padding::k16);
}

void ZSheetViewController::configure() {
    switch (type_) {
        case ZSheetType::error:
            topSeparator_->setSeparatorColor(ZSeparatorColor::error());
            break;
        case ZSheetType::success:
            topSeparator_->setSeparatorColor(ZSeparatorColor::accent());
            break;
        case ZSheetType::warning:
            topSeparator_->setSeparatorColor(ZSeparatorColor::warning());
            break;
        case ZSheetType::normal:
            topSeparator_->setSeparatorColor(ZSeparatorColor::clear());
            // The content starts right below the rule, so a clear colour alone would leave a blank
            // strip above it; zero thickness closes that gap. The other kinds keep the thickness
            // set in createTopSeparator.
            topSeparator_->setSeparatorThickness(CGFloat{0});
            break;
    }
}

void ZSheetViewController::configureContentView(const std::shared_ptr<UIView>& content) {
    UIView& view = *content;
    containerView_->addSubview(content);
    setSameLeadingTrailingConstraints(view, *containerView_, 0);
    setBelowView(view, *topSeparator_, 0);
    // Pinned to the rule above and the panel below, the content closes the vertical chain that
    // gives the panel its height.
    setBottomConstraintWithSafeArea(view, *containerView_, ZConstants::Padding::k16);
}

void ZSheetViewController::closeButtonTapped() {
    // Goes through the virtual method, so a subclass that overrides handleBackOrDismiss changes
    // the button's behaviour too.
    handleBackOrDismiss();
}

void ZSheetViewController::handleBackOrDismiss() {
    if (textField_ != nullptr) {
        textField_->resignFirstResponder();
    }
    // The completion holds the sheet weakly: it does not prolong the sheet's life, and if the
    // sheet is gone by then no delegate is told.
    const auto weakSelf = std::weak_ptr<ZSheetViewController>(
        std::static_pointer_cast<ZSheetViewController>(shared_from_this()));
    dismissVC(*this, true, [weakSelf] {
        const auto sheet = weakSelf.lock();
        if (sheet == nullptr) {
            return;
        }
        if (const auto delegate = sheet->delegate()) {
            // The record is read after the dismissal, so it reflects the content's state at that
            // moment; a sheet without content reports the default error.
            const auto error = sheet->content_ != nullptr ? sheet->content_->error() : ZError::default_();
            delegate->didTapCloseButton(*sheet, error);
        }
    });
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> ZSheetViewController::animationControllerForPresented(
    UIViewController&, UIViewController&, UIViewController&) {
    // The animators keep no state between runs, so a fresh one serves each transition.
    return std::make_shared<ZSheetViewControllerTransitionPresenter>();
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> ZSheetViewController::animationControllerForDismissed(
    UIViewController&) {
    return std::make_shared<ZSheetViewControllerTransitionDismisser>();
}

}  // namespace vyn
