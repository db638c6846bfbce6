#include "uikit/layout/AutoLayoutEngine.hpp"

#include <vector>

#include "uikit/UIView.hpp"

namespace vyn {

namespace {

// Children first, as the platform updates constraints bottom-up.
void updateConstraints(UIView& view) {
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) {
        updateConstraints(*subview);
    }
    view.updateConstraintsIfNeeded();
}

}  // namespace

LayoutSystem& AutoLayoutEngine::systemFor(Systems& systems, UIView& root, LayoutSystem::Mode mode) {
    // Trees that are gone take their systems with them.
    std::erase_if(systems, [](const auto& entry) { return !entry.second->isAlive(); });
    auto& system = systems[&root];
    if (system == nullptr) {
        system = std::make_unique<LayoutSystem>(root, mode);
    }
    return *system;
}

void AutoLayoutEngine::layoutIfNeeded(UIView& view) {
    UIView* root = &view;
    while (root->superview() != nullptr) {
        root = root->superview();
    }
    if (passRoot_ == root) {
        return;  // Asked from a layoutSubviews of this very pass, which lays the tree out anyway.
    }
    const UIView* outer = passRoot_;
    passRoot_ = root;
    updateConstraints(*root);
    LayoutSystem& system = systemFor(trees_, *root, LayoutSystem::Mode::window);
    system.sync(*root, LayoutSystem::Sweep::yes);
    system.solve();
    system.applyGuidesAndContentSizes();
    layoutTree(system, *root);
    passRoot_ = outer;
}

void AutoLayoutEngine::applyFrames(const LayoutSystem& system, const UIView& view) {
    for (const auto& subview : view.subviews()) {
        if (auto frame = system.solvedFrame(*subview); frame && *frame != subview->frame()) {
            subview->setFrame(*frame);
        }
    }
}

void AutoLayoutEngine::layoutTree(LayoutSystem& system, UIView& view) {
    applyFrames(system, view);
    if (view.needsLayout()) {
        view.performLayoutSubviews();
        if (system.sync(view, LayoutSystem::Sweep::no)) {
            system.solve();
            system.applyGuidesAndContentSizes();
            applyFrames(system, view);
        }
    }
    // A copy: layoutSubviews of a child may add or remove its siblings.
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) {
        layoutTree(system, *subview);
    }
}

CGSize AutoLayoutEngine::fittingSize(UIView& view, CGSize targetSize, UILayoutPriority horizontalPriority,
                                     UILayoutPriority verticalPriority) {
    updateConstraints(view);
    LayoutSystem& system = systemFor(fitting_, view, LayoutSystem::Mode::fitting);
    system.setFittingTarget(targetSize, horizontalPriority, verticalPriority);
    system.sync(view, LayoutSystem::Sweep::yes);
    if (!system.constrainsRootSize()) {
        return view.bounds().size;  // Nothing has an opinion on the size: it stays as code set it.
    }
    system.solve();
    return system.solvedRootSize();
}

}  // namespace vyn
