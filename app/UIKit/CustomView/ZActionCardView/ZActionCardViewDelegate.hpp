#pragma once

namespace vyn {

class ZActionCardView;

// Hears taps on an action card; the card always passes true.
class ZActionCardViewDelegate {
public:
    virtual ~ZActionCardViewDelegate() = default;
    virtual void zActionCardView(ZActionCardView& card, bool didTapOnCard) = 0;
};

}  // namespace vyn
