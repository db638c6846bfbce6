#pragma once

namespace vyn {

// Something that can be hidden or shown, at once or inside a 0.25 s view animation.
class ZHidable {
public:
    virtual ~ZHidable() = default;

    // The default serves adopters that are views: with `with` false the hidden flag changes before the
    // call returns; otherwise inside an animation block that holds the view weakly and skips a view that
    // is gone by then. Adopters that are no view are left unchanged.
    virtual void shouldHide(bool hide, bool with);
};

}  // namespace vyn
