#include "uikit/layout/AutoLayoutEngine.hpp"

#include <algorithm>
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
    if (systems.byRoot.size() >= systems.dropAt) {
        std::erase_if(systems.byRoot, [](const auto& entry) { return !entry.second->isAlive(); });
        systems.dropAt = std::max<std::size_t>(16, 2 * systems.byRoot.size());
    }
    // A system whose root is gone may be found at the address of a new root: it is made anew.
    auto& system = systems.byRoot[&root];
    if (system == nullptr || !system->isAlive()) {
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
    solve(system);
    markMoved(system);
    // As a layer does, the pass starts at the outermost ancestor that needs layout too.
    UIView* start = &view;
    while (start->superview() != nullptr && start->superview()->needsLayout()) {
        start = start->superview();
    }
    layoutTree(system, *start);
    passRoot_ = outer;
}

void AutoLayoutEngine::solve(LayoutSystem& system) {
    system.solve();
    system.applyGuidesAndContentSizes();
}

void AutoLayoutEngine::markMoved(const LayoutSystem& system) {
    // Views the solution moved wait for their superview's next layout, as on the platform.
    for (UIView* view : system.movedViews()) {
        view->superview()->setNeedsLayout();
    }
}

void AutoLayoutEngine::applyFrames(LayoutSystem& system, const UIView& view) {
    for (const auto& subview : view.subviews()) {
        auto frame = system.solvedFrame(*subview);
        if (!frame) {
            continue;
        }
        system.didApply(*subview, *frame);
        // Layout works on bounds and centre, so that a transform stays out of it.
        const CGSize size = subview->bounds().size;
        if (frame->size != size) {
            subview->setBounds(CGRect(subview->bounds().origin, frame->size));
        }
        const CGPoint center{frame->midX(), frame->midY()};
        if (center != subview->center()) {
            subview->setCenter(center);
        }
    }
}

// Only views marked for layout place their subviews: a frame code gave a view stays until its superview is
// laid out again.
void AutoLayoutEngine::layoutTree(LayoutSystem& system, UIView& view) {
    if (view.needsLayout()) {
        applyFrames(system, view);
        view.performLayoutSubviews();
        if (system.sync(view, LayoutSystem::Sweep::no)) {
            solve(system);
            applyFrames(system, view);
            markMoved(system);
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
