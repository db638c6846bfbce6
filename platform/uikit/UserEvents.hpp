#pragma once

#include <memory>
#include <string>

#include "coregraphics/CGPoint.hpp"
#include "uikit/IndexPath.hpp"
#include "uikit/UIKeyboard.hpp"

namespace vyn {

class UIAlertController;
class UICollectionView;
class UINavigationController;
class UIScrollView;
class UISlider;
class UISwipeActionsConfiguration;
class UITableView;
class UIView;

// What a person does to the screen, for tests and the sample host. Each call plays the gesture through the
// same paths a real touch or key press takes, so views see the calls and callbacks in the platform's order.
class UserEvents {
public:
    // A finger taps the centre of `view` (or `point` in its coordinates). The tree is laid out first; the
    // root's hit test picks the top-most visible, interactive view under the finger, which may be another
    // view covering this one. Gesture recognisers of that view and its ancestors look at the touch (a
    // recogniser's delegate may refuse it; a control keeps its ancestors' recognisers out), the innermost
    // tap recogniser recognises and tells its targets, and the view gets touchesBegan and then
    // touchesEnded, or touchesCancelled when the recogniser cancels touches; a table or collection cell
    // that the touch ends in is selected. Returns the view hit, or nullptr when the finger met nothing.
    static UIView* tap(UIView& view);
    static UIView* tap(UIView& view, CGPoint point);

    // Focuses a text field or view (it must be able to become first responder: in a window, enabled) and
    // types `text` one character at a time, each through the input's delegate. False when it could not
    // take the focus or is no text input.
    static bool typeText(UIView& input, const std::string& text);
    // The delete key, once; false when there was nothing to delete or the delegate refused.
    static bool deleteBackward(UIView& input);
    // The return key.
    static bool pressReturn(UIView& input);

    // Swipes a table row and taps the action at `actionIndex` of what it reveals; the handler runs with
    // the row's cell (or the table) as source view. False when the row reveals no such action.
    static bool swipe(UITableView& table, const IndexPath& row, std::size_t actionIndex = 0,
                      bool leading = false);
    // Drags the content to `offset` and lets go (see UIScrollView::dragContent).
    static bool scroll(UIScrollView& scrollView, CGPoint offset);
    static bool selectRow(UITableView& table, const IndexPath& row);
    static bool selectItem(UICollectionView& collection, const IndexPath& item);
    static void slide(UISlider& slider, float value);
    // The edge swipe that goes back one screen.
    static bool swipeBack(UINavigationController& navigation);
    static bool chooseAlertAction(UIAlertController& alert, const std::string& title);

    static void showKeyboard(CGFloat height = UIKeyboard::defaultHeight);
    static void hideKeyboard();
    // The home button and coming back: the application's state notifications.
    static void sendToBackground();
    static void bringToForeground();
};

}  // namespace vyn
