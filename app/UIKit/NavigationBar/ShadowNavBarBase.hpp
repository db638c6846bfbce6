/*
 * Backs a bar with a Material shadow layer and repaints its gradient on each layout pass.
 * makeLayer creates the layer, and both elevation setters reach it through shadowLayer.
 */
#pragma once

#include <memory>
#include <vector>

#include "UIKit/Color/ZGradientType.hpp"
#include "UIKit/NavigationBar/NavBarBase.hpp"
#include "material/MDCShadowElevations.hpp"
#include "material/MDCShadowLayer.hpp"

namespace vyn {

// The scrolling bars: backed by the Material shadow layer, always painting the grey gradient.
template <class DataSource>
class ShadowNavBarBase : public NavBarBase<DataSource> {
public:
    std::shared_ptr<MDCShadowLayer> shadowLayer() const {
        // The cast is unchecked, so an override of makeLayer must still return an MDCShadowLayer.
        return std::static_pointer_cast<MDCShadowLayer>(this->layer());
    }
    // The app-bar elevation.
    virtual void setDefaultElevation() { setElevation(MDCShadowElevationAppBar); }
    virtual void setElevation(CGFloat elevation) { shadowLayer()->setElevation(elevation); }

    void layoutSubviews() override {
        UINavigationBar::layoutSubviews();
        // Painted after the base layout so that it uses the bounds just settled. headerImage_ is
        // dereferenced, so it must be set before the first layout.
        NavBarLayout::paintGradient(*this, *this->headerImage_, ZGradientType::grey);
    }

protected:
    using NavBarBase<DataSource>::NavBarBase;

    std::shared_ptr<CALayer> makeLayer() const override { return MDCShadowLayer::make(); }
};

}  // namespace vyn
