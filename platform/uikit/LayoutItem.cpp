/*
 * Builds anchors on demand, each a pair of this item and one attribute; nothing is stored in the
 * item, so repeated calls give separate, interchangeable values. The return type carries the axis,
 * so pinning a top to a leading edge does not compile.
 */
#include "uikit/LayoutItem.hpp"

#include "uikit/NSLayoutAnchor.hpp"
#include "uikit/NSLayoutDimension.hpp"

namespace vyn {

using Attribute = NSLayoutConstraint::Attribute;

// Leading stays a distinct attribute from left; it is not resolved to a side here.
NSLayoutXAxisAnchor LayoutItem::leadingAnchor() {
    return {this, Attribute::leading};
}
NSLayoutXAxisAnchor LayoutItem::trailingAnchor() {
    return {this, Attribute::trailing};
}
NSLayoutXAxisAnchor LayoutItem::leftAnchor() {
    return {this, Attribute::left};
}
NSLayoutXAxisAnchor LayoutItem::rightAnchor() {
    return {this, Attribute::right};
}
NSLayoutXAxisAnchor LayoutItem::centerXAnchor() {
    return {this, Attribute::centerX};
}
NSLayoutYAxisAnchor LayoutItem::topAnchor() {
    return {this, Attribute::top};
}
NSLayoutYAxisAnchor LayoutItem::bottomAnchor() {
    return {this, Attribute::bottom};
}
NSLayoutYAxisAnchor LayoutItem::centerYAnchor() {
    return {this, Attribute::centerY};
}
NSLayoutDimension LayoutItem::widthAnchor() {
    return {this, Attribute::width};
}
NSLayoutDimension LayoutItem::heightAnchor() {
    return {this, Attribute::height};
}

}  // namespace vyn
