#pragma once

#include <memory>

#include "coregraphics/CGRect.hpp"

namespace vyn {

class UIView;
class NSLayoutDimension;
template <class Kind>
class NSLayoutAnchor;
struct NSLayoutXAxisTag {};
struct NSLayoutYAxisTag {};
struct NSLayoutDimensionTag {};
using NSLayoutXAxisAnchor = NSLayoutAnchor<NSLayoutXAxisTag>;
using NSLayoutYAxisAnchor = NSLayoutAnchor<NSLayoutYAxisTag>;

// Something layout constraints can pin: a view or a layout guide. It carries a lifetime token, so that
// anchors, constraints and touches can refer to items made inside a constructor (before any shared_ptr
// owns them) and still notice when the item is gone.
class LayoutItem {
public:
    virtual ~LayoutItem() = default;
    LayoutItem(const LayoutItem&) = delete;
    LayoutItem& operator=(const LayoutItem&) = delete;

    // The view this item belongs to: a view itself, a guide its owning view; nullptr for a guide not
    // added to any view.
    virtual UIView* owningView() const = 0;
    // The item's rectangle in its owning view's coordinates (a view: its frame in its superview's).
    virtual CGRect layoutFrame() const = 0;

    std::weak_ptr<const void> lifetime() const { return alive_; }

    // The anchors constraints are made from (see NSLayoutAnchor).
    NSLayoutXAxisAnchor leadingAnchor();
    NSLayoutXAxisAnchor trailingAnchor();
    NSLayoutXAxisAnchor leftAnchor();
    NSLayoutXAxisAnchor rightAnchor();
    NSLayoutXAxisAnchor centerXAnchor();
    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutYAxisAnchor centerYAnchor();
    NSLayoutDimension widthAnchor();
    NSLayoutDimension heightAnchor();

protected:
    LayoutItem() = default;

private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

// A non-owning pointer to a layout item that reads as nullptr once the item is destroyed.
template <class T>
class LayoutItemPointer {
public:
    LayoutItemPointer() = default;
    LayoutItemPointer(T* item)  // NOLINT(google-explicit-constructor): converts like a raw pointer.
        : item_(item), alive_(item != nullptr ? item->lifetime() : std::weak_ptr<const void>()) {}

    T* get() const { return alive_.expired() ? nullptr : item_; }
    // Identity, valid even after the item died (for comparisons only).
    const T* address() const { return item_; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* item_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace vyn
