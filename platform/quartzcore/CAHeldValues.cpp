/*
 * Swaps the end values of a layer's finished, held animations into the layer for the lifetime of
 * one object, then puts the layer's own values back. The constructor flattens groups into property
 * animations, works out where each one ends, saves the whole property it touches and only then
 * writes the end value. A table of named properties, each with a getter and a setter that work on
 * any layer, serves both the saving and the restoring. An empty value means "nothing to show" when
 * it comes from an animation, but "was unset" when it was saved from a layer's colour, path or
 * locations.
 */
#include "quartzcore/CAHeldValues.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "quartzcore/CAAnimationGroup.hpp"
#include "quartzcore/CABasicAnimation.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CAKeyframeAnimation.hpp"
#include "quartzcore/CALayer.hpp"
#include "quartzcore/CAShapeLayer.hpp"

namespace vyn {

namespace {

std::optional<double> numberIn(const CAAnimationValue& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    return std::nullopt;
}

std::optional<CGColor> colorIn(const CAAnimationValue& value) {
    if (const auto* color = std::get_if<CGColor>(&value)) {
        return *color;
    }
    return std::nullopt;
}

// An unset colour becomes the empty value, which colorIn turns back into nullopt, so a layer
// without a colour survives being saved and restored.
CAAnimationValue optionalColor(const std::optional<CGColor>& color) {
    return color ? CAAnimationValue(*color) : CAAnimationValue();
}

// A whole property (the part of a key path before its first dot) of layers of type `Layer`: how to read
// it, and how to set it from a value (one of another kind sets nothing).
struct HeldProperty {
    // Compared by content in heldPropertyNamed; the pointer is kept as it is, so it must outlive
    // the table, as string literals do.
    const char* name;
    std::function<CAAnimationValue(const CALayer&)> get;
    std::function<void(CALayer&, const CAAnimationValue&)> set;
};

// `Value` is the one alternative of CAAnimationValue that the setter accepts. The getter and
// setter are captured by value because the returned functions live on after this call.
template <class Layer, class Value, class Getter, class Setter>
HeldProperty heldProperty(const char* name, Getter getter, Setter setter) {
    return {name,
            [getter](const CALayer& layer) -> CAAnimationValue {
                // A layer of another class reads as empty: "strokeEnd" asked of a plain CALayer
                // gives no value rather than an error.
                const auto* typed = dynamic_cast<const Layer*>(&layer);
                return typed != nullptr ? getter(*typed) : CAAnimationValue();
            },
            [setter](CALayer& layer, const CAAnimationValue& value) {
                auto* typed = dynamic_cast<Layer*>(&layer);
                const auto* held = std::get_if<Value>(&value);
                // Both the layer's class and the kind of value must match. An empty value saved
                // from a layer that lacks the property is therefore ignored when it is put back.
                if (typed != nullptr && held != nullptr) {
                    setter(*typed, *held);
                }
            }};
}

// A colour property: an empty value sets none.
template <class Layer, class Getter, class Setter>
HeldProperty heldColor(const char* name, Getter getter, Setter setter) {
    return {name,
            [getter](const CALayer& layer) -> CAAnimationValue {
                const auto* typed = dynamic_cast<const Layer*>(&layer);
                return typed != nullptr ? optionalColor(getter(*typed)) : CAAnimationValue();
            },
            [setter](CALayer& layer, const CAAnimationValue& value) {
                if (auto* typed = dynamic_cast<Layer*>(&layer)) {
                    // The setter runs for an empty value too, unlike in heldProperty; otherwise a
                    // colour that was unset before the animation could not be unset again.
                    setter(*typed, colorIn(value));
                }
            }};
}

// Built on the first call and never changed afterwards, so pointers to its entries stay valid. A
// property missing here is neither saved nor set through setProperty.
const std::vector<HeldProperty>& heldProperties() {
    static const std::vector<HeldProperty> properties = {
        heldProperty<CALayer, double>(
            "opacity", [](const CALayer& l) { return double{l.opacity()}; },
            [](CALayer& l, double v) { l.setOpacity(static_cast<float>(v)); }),
        heldProperty<CALayer, CGPoint>(
            "position", [](const CALayer& l) { return l.position(); },
            [](CALayer& l, CGPoint v) { l.setPosition(v); }),
        heldProperty<CALayer, CGRect>(
            "bounds", [](const CALayer& l) { return l.bounds(); },
            [](CALayer& l, CGRect v) { l.setBounds(v); }),
        heldProperty<CALayer, CATransform3D>(
            "transform", [](const CALayer& l) { return l.transform(); },
            [](CALayer& l, const CATransform3D& v) { l.setTransform(v); }),
        heldColor<CALayer>(
            "backgroundColor", [](const CALayer& l) { return l.backgroundColor(); },
            [](CALayer& l, std::optional<CGColor> v) { l.setBackgroundColor(v); }),
        heldColor<CALayer>(
            "borderColor", [](const CALayer& l) { return l.borderColor(); },
            [](CALayer& l, std::optional<CGColor> v) { l.setBorderColor(v); }),
        heldProperty<CALayer, double>(
            "cornerRadius", [](const CALayer& l) { return l.cornerRadius(); },
            [](CALayer& l, double v) { l.setCornerRadius(v); }),
        heldProperty<CALayer, double>(
            "borderWidth", [](const CALayer& l) { return l.borderWidth(); },
            [](CALayer& l, double v) { l.setBorderWidth(v); }),
        heldProperty<CALayer, double>(
            "shadowOpacity", [](const CALayer& l) { return double{l.shadowOpacity()}; },
            [](CALayer& l, double v) { l.setShadowOpacity(static_cast<float>(v)); }),
        heldProperty<CALayer, double>(
            "shadowRadius", [](const CALayer& l) { return l.shadowRadius(); },
            [](CALayer& l, double v) { l.setShadowRadius(v); }),
        heldProperty<CAShapeLayer, double>(
            "strokeStart", [](const CAShapeLayer& l) { return l.strokeStart(); },
            [](CAShapeLayer& l, double v) { l.setStrokeStart(v); }),
        heldProperty<CAShapeLayer, double>(
            "strokeEnd", [](const CAShapeLayer& l) { return l.strokeEnd(); },
            [](CAShapeLayer& l, double v) { l.setStrokeEnd(v); }),
        heldProperty<CAShapeLayer, double>(
            "lineWidth", [](const CAShapeLayer& l) { return l.lineWidth(); },
            [](CAShapeLayer& l, double v) { l.setLineWidth(v); }),
        heldColor<CAShapeLayer>(
            "strokeColor", [](const CAShapeLayer& l) { return l.strokeColor(); },
            [](CAShapeLayer& l, std::optional<CGColor> v) { l.setStrokeColor(v); }),
        heldColor<CAShapeLayer>(
            "fillColor", [](const CAShapeLayer& l) { return l.fillColor(); },
            [](CAShapeLayer& l, std::optional<CGColor> v) { l.setFillColor(v); }),
        // A layer's own path or locations may be none: an empty value puts none back.
        {"path",
         [](const CALayer& l) -> CAAnimationValue {
             const auto* shape = dynamic_cast<const CAShapeLayer*>(&l);
             return shape != nullptr && shape->path() ? CAAnimationValue(*shape->path()) : CAAnimationValue();
         },
         [](CALayer& l, const CAAnimationValue& value) {
             if (auto* shape = dynamic_cast<CAShapeLayer*>(&l)) {
                 const auto* path = std::get_if<CGPath>(&value);
                 shape->setPath(path != nullptr ? std::optional<CGPath>(*path) : std::nullopt);
             }
         }},
        {"locations",
         [](const CALayer& l) -> CAAnimationValue {
             const auto* gradient = dynamic_cast<const CAGradientLayer*>(&l);
             return gradient != nullptr && gradient->locations() ? CAAnimationValue(*gradient->locations())
                                                                 : CAAnimationValue();
         },
         [](CALayer& l, const CAAnimationValue& value) {
             if (auto* gradient = dynamic_cast<CAGradientLayer*>(&l)) {
                 const auto* locations = std::get_if<std::vector<double>>(&value);
                 gradient->setLocations(locations != nullptr ? std::optional(*locations) : std::nullopt);
             }
         }},
    };
    return properties;
}

// Returns nullptr for a name that is not in the table. The match is exact, so callers pass the
// part before the first dot.
const HeldProperty* heldPropertyNamed(const std::string& name) {
    const auto& properties = heldProperties();
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [&name](const HeldProperty& property) { return name == property.name; });
    return found != properties.end() ? &*found : nullptr;
}

// The layer's value of a whole property; empty for one it does not have.
CAAnimationValue propertyOf(const CALayer& layer, const std::string& name) {
    const HeldProperty* property = heldPropertyNamed(name);
    return property != nullptr ? property->get(layer) : CAAnimationValue();
}

// An unknown name changes nothing, which makes it harmless for the destructor to put back an entry
// whose property has no getter or setter.
void setProperty(CALayer& layer, const std::string& name, const CAAnimationValue& value) {
    if (const HeldProperty* property = heldPropertyNamed(name)) {
        property->set(layer, value);
    }
}

// Sets the value of a key path: a whole property, or a part of the position, the bounds' size or the
// transform (whose scale, rotation and translation parts make a transform of their own).
void setKeyPath(CALayer& layer, const std::string& keyPath, const CAAnimationValue& value) {
    // Read once up front, since the single-part paths below take a plain number; with a value of
    // another kind those branches are passed over and the layer stays as it is.
    const auto number = numberIn(value);
    if (keyPath.find('.') == std::string::npos) {
        setProperty(layer, keyPath, value);
    } else if (number && (keyPath == "position.x" || keyPath == "position.y")) {
        // The position is read, changed on one axis and written back, so one animation of
        // "position.x" and one of "position.y" both keep their effect.
        CGPoint position = layer.position();
        (keyPath == "position.x" ? position.x : position.y) = *number;
        layer.setPosition(position);
    } else if (keyPath == "bounds.size" && std::holds_alternative<CGSize>(value)) {
        // Only the size is replaced; the bounds' origin, which shifts the layer's content, stays.
        CGRect bounds = layer.bounds();
        bounds.size = std::get<CGSize>(value);
        layer.setBounds(bounds);
    } else if (number && (keyPath == "transform.scale" || keyPath == "transform.scale.xy")) {
        // The new transform takes the place of the layer's whole transform instead of combining
        // with it. A value of 1.5 gives the scale (1.5, 1.5, 1), leaving depth alone.
        layer.setTransform(CATransform3DMakeScale(*number, *number, 1));
    } else if (number && keyPath == "transform.scale.x") {
        layer.setTransform(CATransform3DMakeScale(*number, 1, 1));
    } else if (number && keyPath == "transform.scale.y") {
        layer.setTransform(CATransform3DMakeScale(1, *number, 1));
    } else if (number && (keyPath == "transform.rotation" || keyPath == "transform.rotation.z")) {
        // Both paths turn about the z axis, that is, within the plane of the layer.
        layer.setTransform(CATransform3DMakeRotation(*number, 0, 0, 1));
    } else if (number && keyPath == "transform.translation.x") {
        layer.setTransform(CATransform3DMakeTranslation(*number, 0, 0));
    } else if (number && keyPath == "transform.translation.y") {
        layer.setTransform(CATransform3DMakeTranslation(0, *number, 0));
    }
}

// Where a property animation leaves its key path: back at the start when it reverses, else at its end.
CAAnimationValue endValueOf(const CAPropertyAnimation& animation) {
    if (const auto* basic = dynamic_cast<const CABasicAnimation*>(&animation)) {
        if (animation.autoreverses) {
            // May be empty when no start was given; the constructor then skips the animation and
            // the layer keeps its own value.
            return basic->fromValue;
        }
        // An explicit end wins over byValue, which is looked at only when there is none.
        if (!std::holds_alternative<std::monostate>(basic->toValue)) {
            return basic->toValue;
        }
        const auto from = numberIn(basic->fromValue);
        const auto by = numberIn(basic->byValue);
        // Needs both numbers: from 10 by 5 ends at 15. Otherwise the result is empty and the
        // animation is skipped.
        return from && by ? CAAnimationValue(*from + *by) : CAAnimationValue();
    }
    if (const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(&animation)) {
        if (!keyframes->values.empty()) {
            // For the values 0, 1, 0.5 this is 0.5, or 0 when the animation reverses. Key times
            // play no part, as only the ends of the list matter.
            return animation.autoreverses ? keyframes->values.front() : keyframes->values.back();
        }
    }
    // Reached by keyframes without values, such as those that follow a path, and by other kinds of
    // property animation; the constructor skips them.
    return {};
}

// The property animations an animation is made of: itself, or those of its group.
void collectPropertyAnimations(const std::shared_ptr<CAAnimation>& animation,
                               std::vector<const CAPropertyAnimation*>& out) {
    // Groups may hold groups, so members are visited recursively and in order. A null member fails
    // both casts and adds nothing.
    if (const auto* group = dynamic_cast<const CAAnimationGroup*>(animation.get())) {
        for (const auto& member : group->animations) {
            collectPropertyAnimations(member, out);
        }
    } else if (const auto* property = dynamic_cast<const CAPropertyAnimation*>(animation.get())) {
        out.push_back(property);
    }
}

}  // namespace

CAHeldValues::CAHeldValues(CALayer& layer) : layer_(layer) {
    // Borrowed pointers: the layer's animation table keeps the animations alive after the
    // temporary list from finishedHeldAnimations is gone, so nothing in this constructor may
    // remove animations from the layer.
    std::vector<const CAPropertyAnimation*> held;
    for (const auto& animation : layer.finishedHeldAnimations()) {
        collectPropertyAnimations(animation, held);
    }
    // The list runs from the oldest animation to the newest, so where two end on the same key path
    // the newer one is what shows.
    for (const CAPropertyAnimation* animation : held) {
        const CAAnimationValue end = endValueOf(*animation);
        // An additive animation's end is an amount to add, not a value to show, so writing it in
        // place of the layer's own value would be wrong.
        if (std::holds_alternative<std::monostate>(end) || animation->isAdditive) {
            continue;
        }
        // "position.x" gives "position". Without a dot, find returns npos and substr keeps the
        // whole path.
        const std::string property = animation->keyPath.substr(0, animation->keyPath.find('.'));
        // Each property is saved once, before its first change. With an own opacity of 1 and two
        // animations ending at 0.5 and 0.2, a second save would record 0.5 and the layer would
        // never get its 1 back.
        const bool saved = std::any_of(own_.begin(), own_.end(),
                                       [&property](const auto& entry) { return entry.first == property; });
        if (!saved) {
            // The whole property is saved even when only a part is animated, because setKeyPath
            // may rewrite all of it, as it does for the transform.
            own_.emplace_back(property, propertyOf(layer, property));
        }
        setKeyPath(layer, animation->keyPath, end);
    }
}

// The layer must outlive this object, which holds only a reference. A value set on a saved
// property in the meantime is lost, as the saved one is written over it.
CAHeldValues::~CAHeldValues() {
    for (auto it = own_.rbegin(); it != own_.rend(); ++it) {
        setProperty(layer_, it->first, it->second);
    }
}

}  // namespace vyn
