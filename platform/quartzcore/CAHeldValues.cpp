#include "quartzcore/CAHeldValues.hpp"

#include <algorithm>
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

// The layer's value of a whole property (the part of a key path before its first dot); empty for one it
// does not have.
CAAnimationValue propertyOf(const CALayer& layer, const std::string& name) {
    const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer);
    const auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer);
    const auto color = [](const std::optional<CGColor>& c) {
        return c ? CAAnimationValue(*c) : CAAnimationValue();
    };
    if (name == "opacity")
        return double{layer.opacity()};
    if (name == "position")
        return layer.position();
    if (name == "bounds")
        return layer.bounds();
    if (name == "transform")
        return layer.transform();
    if (name == "backgroundColor")
        return color(layer.backgroundColor());
    if (name == "borderColor")
        return color(layer.borderColor());
    if (name == "cornerRadius")
        return layer.cornerRadius();
    if (name == "borderWidth")
        return layer.borderWidth();
    if (name == "shadowOpacity")
        return double{layer.shadowOpacity()};
    if (name == "shadowRadius")
        return layer.shadowRadius();
    if (shape != nullptr && name == "strokeStart")
        return shape->strokeStart();
    if (shape != nullptr && name == "strokeEnd")
        return shape->strokeEnd();
    if (shape != nullptr && name == "lineWidth")
        return shape->lineWidth();
    if (shape != nullptr && name == "strokeColor")
        return color(shape->strokeColor());
    if (shape != nullptr && name == "fillColor")
        return color(shape->fillColor());
    if (shape != nullptr && name == "path" && shape->path())
        return *shape->path();
    if (gradient != nullptr && name == "locations" && gradient->locations())
        return *gradient->locations();
    return {};
}

void setProperty(CALayer& layer, const std::string& name, const CAAnimationValue& value) {
    auto* shape = dynamic_cast<CAShapeLayer*>(&layer);
    auto* gradient = dynamic_cast<CAGradientLayer*>(&layer);
    const auto number = numberIn(value);
    if (name == "opacity" && number)
        layer.setOpacity(static_cast<float>(*number));
    if (name == "position" && std::holds_alternative<CGPoint>(value))
        layer.setPosition(std::get<CGPoint>(value));
    if (name == "bounds" && std::holds_alternative<CGRect>(value))
        layer.setBounds(std::get<CGRect>(value));
    if (name == "transform" && std::holds_alternative<CATransform3D>(value)) {
        layer.setTransform(std::get<CATransform3D>(value));
    }
    if (name == "backgroundColor")
        layer.setBackgroundColor(colorIn(value));
    if (name == "borderColor")
        layer.setBorderColor(colorIn(value));
    if (name == "cornerRadius" && number)
        layer.setCornerRadius(*number);
    if (name == "borderWidth" && number)
        layer.setBorderWidth(*number);
    if (name == "shadowOpacity" && number)
        layer.setShadowOpacity(static_cast<float>(*number));
    if (name == "shadowRadius" && number)
        layer.setShadowRadius(*number);
    if (shape != nullptr) {
        if (name == "strokeStart" && number)
            shape->setStrokeStart(*number);
        if (name == "strokeEnd" && number)
            shape->setStrokeEnd(*number);
        if (name == "lineWidth" && number)
            shape->setLineWidth(*number);
        if (name == "strokeColor")
            shape->setStrokeColor(colorIn(value));
        if (name == "fillColor")
            shape->setFillColor(colorIn(value));
        if (name == "path") {
            const auto* path = std::get_if<CGPath>(&value);
            shape->setPath(path != nullptr ? std::optional<CGPath>(*path) : std::nullopt);
        }
    }
    if (gradient != nullptr && name == "locations") {
        const auto* locations = std::get_if<std::vector<double>>(&value);
        gradient->setLocations(locations != nullptr ? std::optional(*locations) : std::nullopt);
    }
}

// Sets the value of a key path: a whole property, or a part of the position, the bounds' size or the
// transform (whose scale, rotation and translation parts make a transform of their own).
void setKeyPath(CALayer& layer, const std::string& keyPath, const CAAnimationValue& value) {
    const auto number = numberIn(value);
    if (keyPath.find('.') == std::string::npos) {
        setProperty(layer, keyPath, value);
    } else if (number && (keyPath == "position.x" || keyPath == "position.y")) {
        CGPoint position = layer.position();
        (keyPath == "position.x" ? position.x : position.y) = *number;
        layer.setPosition(position);
    } else if (keyPath == "bounds.size" && std::holds_alternative<CGSize>(value)) {
        CGRect bounds = layer.bounds();
        bounds.size = std::get<CGSize>(value);
        layer.setBounds(bounds);
    } else if (number && (keyPath == "transform.scale" || keyPath == "transform.scale.xy")) {
        layer.setTransform(CATransform3DMakeScale(*number, *number, 1));
    } else if (number && keyPath == "transform.scale.x") {
        layer.setTransform(CATransform3DMakeScale(*number, 1, 1));
    } else if (number && keyPath == "transform.scale.y") {
        layer.setTransform(CATransform3DMakeScale(1, *number, 1));
    } else if (number && (keyPath == "transform.rotation" || keyPath == "transform.rotation.z")) {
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
            return basic->fromValue;
        }
        if (!std::holds_alternative<std::monostate>(basic->toValue)) {
            return basic->toValue;
        }
        const auto from = numberIn(basic->fromValue);
        const auto by = numberIn(basic->byValue);
        return from && by ? CAAnimationValue(*from + *by) : CAAnimationValue();
    }
    if (const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(&animation)) {
        if (!keyframes->values.empty()) {
            return animation.autoreverses ? keyframes->values.front() : keyframes->values.back();
        }
    }
    return {};
}

// The property animations an animation is made of: itself, or those of its group.
void collectPropertyAnimations(const std::shared_ptr<CAAnimation>& animation,
                               std::vector<const CAPropertyAnimation*>& out) {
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
    std::vector<const CAPropertyAnimation*> held;
    for (const auto& animation : layer.finishedHeldAnimations()) {
        collectPropertyAnimations(animation, held);
    }
    for (const CAPropertyAnimation* animation : held) {
        const CAAnimationValue end = endValueOf(*animation);
        if (std::holds_alternative<std::monostate>(end) || animation->isAdditive) {
            continue;
        }
        const std::string property = animation->keyPath.substr(0, animation->keyPath.find('.'));
        const bool saved = std::any_of(own_.begin(), own_.end(),
                                       [&property](const auto& entry) { return entry.first == property; });
        if (!saved) {
            own_.emplace_back(property, propertyOf(layer, property));
        }
        setKeyPath(layer, animation->keyPath, end);
    }
}

CAHeldValues::~CAHeldValues() {
    for (auto it = own_.rbegin(); it != own_.rend(); ++it) {
        setProperty(layer_, it->first, it->second);
    }
}

}  // namespace vyn
