#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "UIKit/Color/ZGradient.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/ZShimmer/ShimmerLayerName.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "uikit/UIButton.hpp"
#include "uikit/UIImageView.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A loading placeholder for a view whose data has not arrived: every label, button, image view and text
// field directly inside the view (deeper ones are passed over) gets a grey gradient sweeping across it
// until the data is there. The defaults serve adopters that are views. Main thread only.
template <class Datatype>
class ZShimmerLoadable {
public:
    virtual ~ZShimmerLoadable() = default;

    // Absent while the data is still loading.
    virtual const std::optional<Datatype>& dataLoaded() const = 0;
    virtual void setDataLoaded(std::optional<Datatype> data) = 0;

    // One more shimmer layer over every qualifying subview; it keeps the size the subview had then.
    virtual void addShimmer() {
        auto* view = dynamic_cast<UIView*>(this);
        if (view == nullptr) {
            return;
        }
        auto gradients = layers();
        auto next = gradients.begin();
        for (const auto& subview : view->subviews()) {
            if (qualifies(*subview) && next != gradients.end()) {
                addShimmerLayer(*subview, *next++);
            }
        }
    }
    // Every layer named as a shimmer on the direct subviews goes, whoever added it.
    virtual void removeShimmer() {
        if (auto* view = dynamic_cast<UIView*>(this)) {
            removeShimmerLayer(*view);
        }
    }
    virtual void addOrRemoveShimmer() {
        if (dataLoaded()) {
            removeShimmer();
        } else {
            addShimmer();
        }
    }

    // A new shimmer gradient per qualifying subview, in subview order; computed on every call.
    std::vector<std::shared_ptr<CAGradientLayer>> layers() const { return getLayers(); }
    std::vector<std::shared_ptr<CAGradientLayer>> getLayers() const {
        std::vector<std::shared_ptr<CAGradientLayer>> gradients;
        const auto* view = dynamic_cast<const UIView*>(this);
        if (view == nullptr) {
            return gradients;
        }
        for (const auto& subview : view->subviews()) {
            if (qualifies(*subview)) {
                auto gradient = ZGradient::getGradientLayer(ZGradientType::shimmer);
                gradient->setName(shimmerLayerName);
                gradients.push_back(std::move(gradient));
            }
        }
        return gradients;
    }

private:
    static bool qualifies(const UIView& subview) {
        return dynamic_cast<const UILabel*>(&subview) != nullptr ||
               dynamic_cast<const UIButton*>(&subview) != nullptr ||
               dynamic_cast<const UIImageView*>(&subview) != nullptr ||
               dynamic_cast<const UITextField*>(&subview) != nullptr;
    }
};

}  // namespace vyn
