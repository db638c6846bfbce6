/*
 * Plays user gestures on the view tree by calling the entry points of the views and controllers
 * themselves. A tap lays out the whole tree, hit-tests from its root, picks a tap recogniser and
 * then delivers the touch to the view that was hit. Text input first takes the focus and then
 * feeds the input piece by piece. The remaining calls mostly hand over to the control, controller
 * or application concerned.
 */
#include "uikit/UserEvents.hpp"

#include <cstdint>
#include <vector>

#include "uikit/UIAlertController.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UICollectionView.hpp"
#include "uikit/UIControl.hpp"
#include "uikit/UIKeyInput.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UISlider.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UITapGestureRecognizer.hpp"

namespace vyn {

namespace {

UIView& rootOf(UIView& view) {
    UIView* root = &view;
    while (root->superview() != nullptr) {
        root = root->superview();
    }
    return *root;
}

// The tap recogniser that takes a touch on `hit`: the innermost one willing to, on the view or its
// ancestors up to the first control.
std::shared_ptr<UIGestureRecognizer> tapRecognizerFor(UIView& hit, const UITouch& touch) {
    // The walk goes from the hit view outwards, so a willing recogniser on a child wins over one
    // on its parent. Within one view the first willing one in list order wins.
    for (UIView* view = &hit; view != nullptr; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (dynamic_cast<UITapGestureRecognizer*>(recognizer.get()) != nullptr &&
                recognizer->shouldReceive(touch)) {
                return recognizer;
            }
        }
        // Tested after the control's own recognisers, so those still count while the ones on its
        // ancestors do not.
        if (dynamic_cast<UIControl*>(view) != nullptr) {
            break;
        }
    }
    return nullptr;
}

// One character per step: a whole UTF-8 sequence.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte gives the length of the sequence. For an a followed by the bytes C3 A9,
        // index 0 yields one byte and index 1 yields two, since C3 is at least C0 and below E0. A
        // stray continuation byte (80 to BF) counts as one step, and substr shortens a sequence
        // cut off at the end of the text.
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 1;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// Returns null both for a view that takes no key input and for one that refuses the focus. An
// input that already has the focus is not asked to take it again.
UIKeyInput* focus(UIView& view) {
    auto* input = dynamic_cast<UIKeyInput*>(&view);
    if (input == nullptr || (!view.isFirstResponder() && !view.becomeFirstResponder())) {
        return nullptr;
    }
    return input;
}

}  // namespace

UIView* UserEvents::tap(UIView& view) {
    const CGRect bounds = view.bounds();
    // The middle is taken in the view's own coordinates, including the bounds origin: bounds at
    // (0, 100) sized 40 by 20 give (20, 110).
    return tap(view, CGPoint{bounds.midX(), bounds.midY()});
}

UIView* UserEvents::tap(UIView& view, CGPoint point) {
    UIView& root = rootOf(view);
    // Holds the root through the tap, since a handler may drop its last other owner. The hit view
    // is held below for the same reason.
    const auto keepRoot = std::static_pointer_cast<UIView>(root.shared_from_this());
    // Pending layout has to be applied before the conversion and the hit test, or both would work
    // with old frames.
    root.layoutIfNeeded();
    const CGPoint inRoot = view.convert(point, nullptr);
    UIView* hit = root.hitTest(inRoot, nullptr);
    if (hit == nullptr) {
        return nullptr;
    }
    const auto keepHit = std::static_pointer_cast<UIView>(hit->shared_from_this());
    auto touch = std::make_shared<UITouch>(hit, inRoot);
    const UITouches touches{touch};
    const UIEvent event(touches);
    // Chosen before touchesBegan is delivered, so changes the view makes in that callback do not
    // affect which recogniser gets the tap.
    auto recognizer = tapRecognizerFor(*hit, *touch);

    hit->touchesBegan(touches, &event);
    // The set holds this same touch object, so the new phase is what the later callbacks see.
    touch->setPhase(UITouch::Phase::ended);
    if (recognizer != nullptr && recognizer->shouldBegin()) {
        // The location is set before the state, so it is in place when the change to ended takes
        // effect; reset follows for the next tap.
        recognizer->setLocationInWindow(inRoot);
        recognizer->setState(UIGestureRecognizer::State::ended);
        recognizer->reset();
        // A touch ends in exactly one way: cancelled here, or touchesEnded below when no
        // recogniser began or the one that did leaves touches alone.
        if (recognizer->cancelsTouchesInView()) {
            touch->setPhase(UITouch::Phase::cancelled);
            hit->touchesCancelled(touches, &event);
            return hit;
        }
    }
    hit->touchesEnded(touches, &event);
    return hit;
}

bool UserEvents::typeText(UIView& input, const std::string& text) {
    UIKeyInput* keys = focus(input);
    if (keys == nullptr) {
        return false;
    }
    // The result of each insertion is ignored, so a refused character does not stop the ones after
    // it.
    for (const std::string& character : characters(text)) {
        keys->insertText(character);
    }
    return true;
}

bool UserEvents::deleteBackward(UIView& input) {
    UIKeyInput* keys = focus(input);
    return keys != nullptr && keys->deleteBackward();
}

bool UserEvents::pressReturn(UIView& input) {
    UIKeyInput* keys = focus(input);
    return keys != nullptr && keys->insertText("\n");
}

bool UserEvents::swipe(UITableView& table, const IndexPath& row, std::size_t actionIndex, bool leading) {
    auto configuration = table.swipeActions(row, leading);
    if (configuration == nullptr || actionIndex >= configuration->actions().size()) {
        return false;
    }
    auto action = configuration->actions()[actionIndex];
    // An action without a handler still counts as tapped: there is just nothing to run.
    if (!action->handler()) {
        return true;
    }
    auto cell = table.cellForRow(row);
    UIView& source = cell != nullptr ? static_cast<UIView&>(*cell) : static_cast<UIView&>(table);
    // The handler is given a completion callback that does nothing, so its reported result does
    // not affect the return value.
    action->handler()(*action, source, [](bool) {});
    return true;
}

bool UserEvents::scroll(UIScrollView& scrollView, CGPoint offset) {
    return scrollView.dragContent(offset);
}

bool UserEvents::selectRow(UITableView& table, const IndexPath& row) {
    return table.tapRow(row);
}

bool UserEvents::selectItem(UICollectionView& collection, const IndexPath& item) {
    return collection.tapItem(item);
}

void UserEvents::slide(UISlider& slider, float value) {
    slider.slide(value);
}

bool UserEvents::swipeBack(UINavigationController& navigation) {
    return navigation.performInteractivePop();
}

bool UserEvents::chooseAlertAction(UIAlertController& alert, const std::string& title) {
    return alert.chooseAction(title);
}

void UserEvents::showKeyboard(CGFloat height) {
    UIKeyboard::show(height);
}

void UserEvents::hideKeyboard() {
    UIKeyboard::hide();
}

void UserEvents::sendToBackground() {
    UIApplication::shared().setApplicationState(UIApplication::State::background);
}

void UserEvents::bringToForeground() {
    UIApplication::shared().setApplicationState(UIApplication::State::active);
}

}  // namespace vyn
