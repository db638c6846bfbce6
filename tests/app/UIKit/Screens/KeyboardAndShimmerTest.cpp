/*
 * Posts keyboard notices to a form screen and follows its scroll insets, then fills a card with
 * subviews and counts the shimmer layers on them before and after its data arrives. Registration,
 * notice and removal have to go through the same notification center, so one test uses a private
 * one to control exactly what is sent. Shimmer layers are recognised by name alone, which is how
 * they are told apart from other sublayers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenTest.hpp"
#include "UIKit/Protocols/ZScrollViewKeyboardObserving.hpp"
#include "UIKit/ZShimmer/ZShimmerLoadable.hpp"
#include "uikit/UIKeyboard.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

class FormScreen : public UIViewController, public ZScrollViewKeyboardObserving {
public:
    UIScrollView& keyboardObservingScrollView() override { return *scroll; }
    // Counts the call and then runs the default handling; leaving out the forward would leave the
    // insets untouched.
    void keyboardWillShow(CGSize size) override {
        ++shows;
        ZScrollViewKeyboardObserving::keyboardWillShow(size);
    }
    std::shared_ptr<UIScrollView> scroll = std::make_shared<UIScrollView>();
    int shows = 0;
};

class KeyboardObserving : public test::ScreenTest {};

TEST_F(KeyboardObserving, BottomInsetsFollowTheKeyboardAndReturnToZero) {
    auto screen = std::make_shared<FormScreen>();
    // The four edges differ, so a change to an edge other than the bottom would show.
    screen->scroll->setContentInset({10, 5, 20, 6});
    screen->addKeyboardObservers(NotificationCenter::defaultCenter());

    UserEvents::showKeyboard(200);
    // A second show without a hide in between happens when the keyboard changes height: the bottom
    // becomes 300, not 200 + 300 = 500.
    UserEvents::showKeyboard(300);
    EXPECT_EQ(screen->scroll->contentInset(), (UIEdgeInsets{10, 5, 300, 6})) << "replaced, not summed";
    EXPECT_EQ(screen->scroll->scrollIndicatorInsets().bottom, 300);
    UserEvents::hideKeyboard();
    EXPECT_EQ(screen->scroll->contentInset(), (UIEdgeInsets{10, 5, 0, 6})) << "0, not the 20 from before";
    EXPECT_EQ(screen->scroll->scrollIndicatorInsets().bottom, 0);
}

TEST_F(KeyboardObserving, MalformedNoticesAreIgnoredAndRemovalEndsEveryRegistration) {
    NotificationCenter center;
    auto screen = std::make_shared<FormScreen>();
    screen->addKeyboardObservers(center);
    // Registering again is not filtered out, so from here on a notice is handled twice.
    screen->addKeyboardObservers(center);
    // Three notices without a usable frame: no user info, an empty dictionary and a string in
    // place of the rectangle. None may reach keyboardWillShow.
    center.post(UIKeyboardWillShowNotification);
    center.post(UIKeyboardWillShowNotification, nullptr, NotificationValue::Dictionary{});
    center.post(UIKeyboardWillShowNotification, nullptr,
                NotificationValue::Dictionary{{UIKeyboardFrameEndUserInfoKey, std::string("tall")}});
    EXPECT_EQ(screen->shows, 0);
    center.post(
        UIKeyboardWillShowNotification, nullptr,
        NotificationValue::Dictionary{{UIKeyboardFrameEndUserInfoKey, AnyValue(CGRect(0, 500, 375, 312))}});
    EXPECT_EQ(screen->shows, 2) << "registered twice, called twice";
    // Taken from the height of the frame, not its origin at 500. It is 312 and not 624 even though
    // the handler ran twice, because the inset is replaced each time.
    EXPECT_EQ(screen->scroll->contentInset().bottom, 312);

    // A single removal has to undo both registrations. The notice that follows is well formed, so
    // an unchanged count can only be due to the removal.
    screen->removeKeyboardObservers(center);
    center.post(UIKeyboardWillShowNotification, nullptr,
                NotificationValue::Dictionary{{UIKeyboardFrameEndUserInfoKey, AnyValue(CGRect(0, 0, 1, 1))}});
    EXPECT_EQ(screen->shows, 2);

    screen->addKeyboardObservers(center);
    const std::weak_ptr<FormScreen> adopter = screen;
    screen.reset();
    EXPECT_TRUE(adopter.expired()) << "a registration does not keep its adopter alive";
    // The observer is still registered but its adopter has been destroyed, so the handler must
    // notice that and return without touching it.
    center.post(UIKeyboardWillHideNotification);  // the adopter is gone: nothing happens
}

class PlaceholderCard : public UIView, public ZShimmerLoadable<std::string> {
public:
    const std::optional<std::string>& dataLoaded() const override { return data; }
    void setDataLoaded(std::optional<std::string> value) override { data = std::move(value); }
    std::optional<std::string> data;
};

std::size_t shimmers(const UIView& view) {
    std::size_t count = 0;
    // Looks at the view's direct sublayers and matches by name, so layers belonging to the view
    // itself are not counted.
    for (const auto& layer : view.layer()->sublayers()) {
        count += layer->name() == shimmerLayerName ? 1 : 0;
    }
    return count;
}

class Shimmer : public test::ScreenTest {};

TEST_F(Shimmer, DirectTextAndImageSubviewsShimmerUntilTheDataArrives) {
    auto card = std::make_shared<PlaceholderCard>();
    auto label = std::make_shared<UILabel>(CGRect(0, 0, 100, 20));
    auto image = std::make_shared<UIImageView>(CGRect::zero());
    auto plain = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    auto stack = std::make_shared<UIStackView>();
    auto nested = std::make_shared<UILabel>();
    // Puts a label one level down, inside a stack, where it must not be picked up.
    stack->addArrangedSubview(nested);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{label, image, plain, stack}) {
        card->addSubview(view);
    }
    // Only the label and the image view qualify; the plain view and the stack do not.
    EXPECT_EQ(card->layers().size(), 2u);

    card->addOrRemoveShimmer();
    // With no data, addOrRemoveShimmer has already added one layer to each target. Adding again
    // stacks a second one, so the counts below are 2 and not 1.
    card->addShimmer();
    EXPECT_EQ(shimmers(*label), 2u);
    EXPECT_EQ(shimmers(*image), 1u + 1u);
    EXPECT_EQ(shimmers(*plain), 0u);
    EXPECT_EQ(shimmers(*nested), 0u) << "only direct subviews";
    const auto& sweep = label->layer()->sublayers().back();
    EXPECT_EQ(sweep->frame(), label->bounds());
    // The shimmer takes the size the view has when it is added; an image view that is not laid out
    // yet gets a layer of zero size.
    EXPECT_EQ(image->layer()->sublayers().back()->frame(), CGRect::zero());
    EXPECT_FALSE(sweep->animationKeys().empty());

    // A foreign layer on top of the shimmers: removal that cleared all sublayers, or just took the
    // last one, would lose it.
    auto other = CALayer::make();
    other->setName("Other");
    label->layer()->addSublayer(other);
    card->setDataLoaded("loaded");
    // The same call now removes, because data is present, and it has to clear both stacked layers
    // from each view in one go.
    card->addOrRemoveShimmer();
    EXPECT_EQ(shimmers(*label) + shimmers(*image), 0u);
    EXPECT_EQ(label->layer()->sublayers().back(), other);
}

}  // namespace
}  // namespace vyn
