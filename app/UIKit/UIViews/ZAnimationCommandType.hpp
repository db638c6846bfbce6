#pragma once

namespace vyn {

// Which command to run on a view, and whether to animate it.
struct ZAnimationCommandType {
    enum class Kind { show, hide, fadeOut, fadeIn };

    static ZAnimationCommandType show(bool animation) { return {Kind::show, animation}; }
    static ZAnimationCommandType hide(bool animation) { return {Kind::hide, animation}; }
    static ZAnimationCommandType fadeOut(bool animation) { return {Kind::fadeOut, animation}; }
    static ZAnimationCommandType fadeIn(bool animation) { return {Kind::fadeIn, animation}; }

    Kind kind;
    bool animation;
};

}  // namespace vyn
