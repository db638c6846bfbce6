#pragma once

namespace vyn {

class ZActionView;

// Hears taps on an action bar's button.
class ZActionViewDelegate {
public:
    virtual ~ZActionViewDelegate() = default;
    virtual void actionButtonTapped(ZActionView& view) = 0;
};

}  // namespace vyn
