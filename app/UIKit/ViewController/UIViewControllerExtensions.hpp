#pragma once

#include <functional>
#include <memory>

#include "uikit/UIStatusBarStyle.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

class UINavigationController;

// How screens move between one another and embed children. Every operation that needs a navigation
// controller does nothing without one. Main thread only.

// The style for the colour at (20, 7): of the navigation controller's view while its bar shows, else of
// the screen's own view. Dark content on a colour brighter than 0.5, light content otherwise.
UIStatusBarStyle statusBarStyleFromViewPixel(UIViewController& self);

// Embeds the child: its view goes on top, one height lower, and springs up into its own frame over 1 s
// after 0.1 s; didMove and then the completion run when the spring ends. The child is returned at once.
template <class T>
std::shared_ptr<T> add(UIViewController& self, std::shared_ptr<T> child,
                       std::function<void(std::shared_ptr<T>)> completion);
void embedChild(UIViewController& self, const std::shared_ptr<UIViewController>& child,
                std::function<void()> completion);
void remove(UIViewController& self);
void removeAllChildVC(UIViewController& self);

void pushVC(UIViewController& self, const std::shared_ptr<UIViewController>& controller,
            bool animated = true);
void popVC(UIViewController& self, bool toRoot = false, bool animated = true);
// Presents with the style (the presented screen decides the status bar); a screen already presented here
// is first dismissed, animated, and the new one presented once it is gone.
void presentViewController(
    UIViewController& self, const std::shared_ptr<UIViewController>& controller,
    UIViewController::ModalPresentationStyle style = UIViewController::ModalPresentationStyle::fullScreen,
    bool animated = true, std::function<void()> completion = nullptr);
std::shared_ptr<UINavigationController> presentNavigationVC(
    UIViewController& self, const std::shared_ptr<UIViewController>& controller);
void dismissVC(UIViewController& self, bool animated, std::function<void()> completion);
// Whether leaving this screen means dismissing it: the root of a presented navigation controller, or a
// presented screen outside one. A screen pushed onto a presented navigation controller is popped.
bool isPresented(const UIViewController& self);
void handleBackOrDismiss(UIViewController& self);
void adjustContentInset(UITableView& tableView);

template <class T>
std::shared_ptr<T> add(UIViewController& self, std::shared_ptr<T> child,
                       std::function<void(std::shared_ptr<T>)> completion) {
    embedChild(self, child, [child, completion = std::move(completion)] {
        if (completion) {
            completion(child);
        }
    });
    return child;
}

}  // namespace vyn
