#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "uikit/TargetAction.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A view that turns touches into events (touch down, touch up inside, value changed ...) and sends them
// to the targets registered for them, synchronously and in registration order. Its state (enabled,
// selected, highlighted) decides its look in subclasses; a disabled control sends nothing.
class UIControl : public UIView {
public:
    enum class State : std::uint32_t {
        normal = 0,
        highlighted = 1u << 0,
        disabled = 1u << 1,
        selected = 1u << 2
    };
    enum class Event : std::uint32_t {
        touchDown = 1u << 0,
        touchDownRepeat = 1u << 1,
        touchDragInside = 1u << 2,
        touchDragOutside = 1u << 3,
        touchDragEnter = 1u << 4,
        touchDragExit = 1u << 5,
        touchUpInside = 1u << 6,
        touchUpOutside = 1u << 7,
        touchCancel = 1u << 8,
        valueChanged = 1u << 12,
        primaryActionTriggered = 1u << 13,
        editingDidBegin = 1u << 16,
        editingChanged = 1u << 17,
        editingDidEnd = 1u << 18,
        editingDidEndOnExit = 1u << 19,
        allTouchEvents = 0x0fffu,
        allEditingEvents = 0x000f0000u,
        allEvents = 0xffffffffu,
    };
    enum class ContentHorizontalAlignment { center, left, right, fill, leading, trailing };
    enum class ContentVerticalAlignment { center, top, bottom, fill };

    explicit UIControl(const CGRect& frame = CGRect::zero()) : UIView(frame) {}

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    State state() const;

    ContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
    void setContentHorizontalAlignment(ContentHorizontalAlignment alignment);
    ContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
    void setContentVerticalAlignment(ContentVerticalAlignment alignment);

    // The action gets the control (as the type it asks for) or nothing; it may be a member of a base class
    // of the target. The target is not kept alive.
    template <class Target, class Owner, class Sender>
    requires std::derived_from<Target, Owner>
    void addTarget(Target* target, void (Owner::*action)(Sender*), Event events) {
        Owner* receiver = target;
        targets_.add(
            target, TargetAction<UIControl>::watch(target),
            [receiver, action](UIControl& sender) { (receiver->*action)(dynamic_cast<Sender*>(&sender)); },
            static_cast<std::uint32_t>(events));
    }
    template <class Target, class Owner>
    requires std::derived_from<Target, Owner>
    void addTarget(Target* target, void (Owner::*action)(), Event events) {
        Owner* receiver = target;
        targets_.add(
            target, TargetAction<UIControl>::watch(target),
            [receiver, action](UIControl&) { (receiver->*action)(); }, static_cast<std::uint32_t>(events));
    }
    // A block in place of a target.
    void addAction(std::function<void(UIControl&)> action, Event events);
    // Removes `target`'s actions for `events`; nullptr removes every target's.
    void removeTarget(const void* target, Event events = Event::allEvents);
    std::vector<const void*> allTargets() const { return targets_.targets(); }

    // Sends `events` to their targets now; nothing while disabled.
    void sendActions(Event events);

    void touchesBegan(const UITouches& touches, const UIEvent* event) override;
    void touchesMoved(const UITouches& touches, const UIEvent* event) override;
    void touchesEnded(const UITouches& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouches& touches, const UIEvent* event) override;

protected:
    // Runs after enabled, selected or highlighted changed.
    virtual void stateDidChange();

private:
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    ContentHorizontalAlignment horizontalAlignment_ = ContentHorizontalAlignment::center;
    ContentVerticalAlignment verticalAlignment_ = ContentVerticalAlignment::center;
    TargetAction<UIControl> targets_;
};

constexpr UIControl::State operator|(UIControl::State a, UIControl::State b) {
    return static_cast<UIControl::State>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr UIControl::Event operator|(UIControl::Event a, UIControl::Event b) {
    return static_cast<UIControl::Event>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

}  // namespace vyn
