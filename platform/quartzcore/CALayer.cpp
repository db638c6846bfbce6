/*
 * Keeps the layer tree consistent, maps coordinates between layers and records the animations
 * running on each layer. The insert methods all end in insertSublayer, which refuses cycles, takes
 * the layer from its old parent and sets the back pointer together with the owning entry. Geometry
 * goes through transformToSuperlayer, which both frame and convert build on. Animations are copied
 * into a shared table, and a delayed task on the main queue removes those that should leave when
 * they finish; the others stay for finishedHeldAnimations to report.
 */
#include "quartzcore/CALayer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include "coregraphics/CGContext.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "log/Logger.hpp"
#include "quartzcore/CALayerRenderer.hpp"

namespace vyn {

// Held by shared_ptr so that a delayed removal can refer to it weakly and find out whether the
// layer is gone.
struct CALayer::AnimationTable {
    struct Entry {
        std::optional<std::string> key;
        std::shared_ptr<CAAnimation> animation;
        // Unique to each add. A key can be reused, so the delayed removal of a replaced animation
        // goes by id and cannot take out its successor.
        std::uint64_t id = 0;
        // When it is over, on the clock of CACurrentMediaTime.
        double endsAt = 0;
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;

    void removeId(std::uint64_t id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
};

namespace {

// Animations longer than this (about 30 years) are treated as endless: the clock cannot hold their end.
constexpr double kLongestFiniteAnimation = 1e9;

// Maps a layer's coordinates to those surrounding its topmost ancestor, whose own transform is
// included as the last step.
CGAffineTransform toRoot(const CALayer* layer) {
    CGAffineTransform t;
    for (; layer != nullptr; layer = layer->superlayer()) {
        // The order matters: the inner layer's mapping applies first, then its parent's.
        t = t.concatenating(layer->transformToSuperlayer());
    }
    return t;
}

}  // namespace

CALayer::CALayer() : animations_(std::make_shared<AnimationTable>()) {}

CALayer::~CALayer() {
    // Sublayers may be held elsewhere and outlive this layer, so their back pointers are cleared
    // here.
    for (const auto& sublayer : sublayers_) {
        sublayer->superlayer_ = nullptr;
    }
}

CGRect CALayer::frame() const {
    const CGRect local(bounds_.origin.x, bounds_.origin.y, bounds_.size.width, bounds_.size.height);
    // Bounds of 100 by 50 at origin zero, anchored at their centre, with position (60, 40) and no
    // transform, give the frame (10, 15, 100, 50).
    return local.applying(transformToSuperlayer());
}

void CALayer::setFrame(const CGRect& frame) {
    const CGRect f = frame.standardized();
    bounds_.size = f.size;
    // Puts the anchor point where it falls within the new frame: (10, 15, 100, 50) with a centre
    // anchor gives position (60, 40).
    position_ = {f.origin.x + anchorPoint_.x * f.size.width, f.origin.y + anchorPoint_.y * f.size.height};
}

CGAffineTransform CALayer::transformToSuperlayer() const {
    // Moves the anchor point to the origin first, so that the layer's transform scales and turns
    // about it; the last translation then places it at the position.
    const CGAffineTransform local =
        CGAffineTransform::makeTranslation(-bounds_.origin.x - anchorPoint_.x * bounds_.size.width,
                                           -bounds_.origin.y - anchorPoint_.y * bounds_.size.height);
    return local.concatenating(CATransform3DGetAffineTransform(transform_))
        .concatenating(CGAffineTransform::makeTranslation(position_.x, position_.y));
}

CGPoint CALayer::convert(CGPoint point, const CALayer* other) const {
    const CGPoint inRoot = point.applying(toRoot(this));
    // Goes up to the root and back down by the inverse, so both layers should belong to the same
    // tree for the result to mean anything.
    return other == nullptr ? inRoot : inRoot.applying(toRoot(other).inverted());
}

bool CALayer::isAncestor(const CALayer* layer) const {
    // Walks up from `layer`, so the cost is its depth and not the size of this subtree; nullptr
    // gives false.
    for (; layer != nullptr; layer = layer->superlayer_) {
        if (layer == this) {
            return true;
        }
    }
    return false;
}

void CALayer::adopt(const std::shared_ptr<CALayer>& layer) {
    // Keep the layer alive while it changes parents: its old parent may hold the last reference.
    layer->removeFromSuperlayer();
    // Set after the removal, which clears it. The caller must still put the layer into sublayers_.
    layer->superlayer_ = this;
}

// Returns sublayers_.size() when the layer is not found, which callers use as "append" or test
// for.
std::size_t CALayer::indexOf(const CALayer* layer) const {
    auto found = std::find_if(sublayers_.begin(), sublayers_.end(),
                              [layer](const auto& candidate) { return candidate.get() == layer; });
    return static_cast<std::size_t>(found - sublayers_.begin());
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) {
    // Past the end on purpose: insertSublayer clamps it, and a sublayer already here moves to the
    // end.
    insertSublayer(layer, sublayers_.size() + 1);
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    if (layer == nullptr) {
        return;
    }
    // A cycle would make layers own each other and send the walks up the tree round forever.
    if (layer->isAncestor(this)) {
        Logger::e("CALayer: refusing to add a layer to itself or to one of its sublayers");
        return;
    }
    // `layer` may refer to the very slot in sublayers_ that adopt erases, so the code goes on with
    // its own copy.
    const std::shared_ptr<CALayer> keep = layer;
    const bool sameParent = keep->superlayer_ == this;
    // Moving the first of three sublayers to index 2 lowers the index to 1, which puts it between
    // the other two.
    if (sameParent && indexOf(keep.get()) < index) {
        --index;  // Removing it first shifts the slots after it.
    }
    adopt(keep);
    // Clamped only after adopt, which may have shortened the list.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
}

void CALayer::insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const CALayer* sibling) {
    if (layer == nullptr || layer.get() == sibling) {
        return;
    }
    const std::shared_ptr<CALayer> keep = layer;
    // Removed before the sibling is looked up, so the index found already counts without this
    // layer and insertSublayer has no shift to correct.
    if (keep->superlayer_ == this) {
        keep->removeFromSuperlayer();
    }
    insertSublayer(keep, indexOf(sibling));
}

void CALayer::insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const CALayer* sibling) {
    if (layer == nullptr || layer.get() == sibling) {
        return;
    }
    const std::shared_ptr<CALayer> keep = layer;
    if (keep->superlayer_ == this) {
        keep->removeFromSuperlayer();
    }
    const std::size_t at = indexOf(sibling);
    // A sibling that was not found already gives the end, so only a real slot is stepped past.
    insertSublayer(keep, at == sublayers_.size() ? at : at + 1);
}

void CALayer::replaceSublayer(const CALayer* old, const std::shared_ptr<CALayer>& replacement) {
    const std::size_t at = indexOf(old);
    if (at == sublayers_.size() || replacement == nullptr) {
        return;
    }
    // Held by copy because the insertion moves the slots; it is then removed through its own
    // pointer, not by index.
    const std::shared_ptr<CALayer> gone = sublayers_[at];
    insertSublayer(replacement, at);
    gone->removeFromSuperlayer();
}

void CALayer::removeFromSuperlayer() {
    CALayer* parent = superlayer_;
    if (parent == nullptr) {
        return;
    }
    // Cleared before the erase, which may drop the last reference and destroy this layer; no
    // member may be touched after it.
    superlayer_ = nullptr;
    std::erase_if(parent->sublayers_, [this](const auto& candidate) { return candidate.get() == this; });
}

void CALayer::add(const std::shared_ptr<CAAnimation>& animation, std::optional<std::string> key) {
    if (animation == nullptr) {
        return;
    }
    if (key) {
        removeAnimation(*key);
    }
    AnimationTable& table = *animations_;
    const std::uint64_t id = table.nextId++;
    auto copy = animation->copy();
    const double seconds = copy->activeDuration();
    const bool removes = copy->isRemovedOnCompletion;
    // For an endless animation the end is infinity, which the clock never reaches, so it never
    // counts as finished.
    table.entries.push_back({std::move(key), std::move(copy), id, CACurrentMediaTime() + seconds});
    // Written as a negated comparison so that NaN also returns here, before the conversion to
    // clock ticks.
    if (!removes || !(seconds < kLongestFiniteAnimation)) {
        return;
    }
    std::weak_ptr<AnimationTable> weakTable = animations_;
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    DispatchQueue::main()->asyncAfter(delay, [weakTable, id] {
        // The layer may have been destroyed, or the animation removed, before the delay is over;
        // either way nothing happens.
        if (auto table = weakTable.lock()) {
            table->removeId(id);
        }
    });
}

std::shared_ptr<CAAnimation> CALayer::animation(const std::string& key) const {
    for (const auto& entry : animations_->entries) {
        // An entry without a key never equals a string, so unkeyed animations cannot be found or
        // removed by key.
        if (entry.key == key) {
            return entry.animation;
        }
    }
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_->entries) {
        if (entry.key) {
            keys.push_back(*entry.key);
        }
    }
    return keys;
}

std::vector<std::shared_ptr<CAAnimation>> CALayer::animations() const {
    std::vector<std::shared_ptr<CAAnimation>> out;
    for (const auto& entry : animations_->entries) {
        out.push_back(entry.animation);
    }
    return out;
}

void CALayer::removeAnimation(const std::string& key) {
    std::erase_if(animations_->entries, [&key](const auto& entry) { return entry.key == key; });
}

std::vector<std::shared_ptr<CAAnimation>> CALayer::finishedHeldAnimations() const {
    std::vector<std::shared_ptr<CAAnimation>> held;
    if (animations_->entries.empty()) {
        return held;
    }
    const double now = CACurrentMediaTime();
    for (const auto& entry : animations_->entries) {
        const CAMediaTimingFillMode fill = entry.animation->fillMode;
        // All conditions must hold: kept on completion, past its end, and filling forwards. One
        // that fills only backwards leaves nothing on screen after its end.
        if (!entry.animation->isRemovedOnCompletion && entry.endsAt <= now &&
            (fill == CAMediaTimingFillMode::forwards || fill == CAMediaTimingFillMode::both)) {
            held.push_back(entry.animation);
        }
    }
    return held;
}

void CALayer::removeAllAnimations() {
    animations_->entries.clear();
}

void CALayer::render(CGContext& context) const {
    // The layer's own bounds origin maps to the context's origin.
    context.saveGState();
    context.translateBy(-bounds_.origin.x, -bounds_.origin.y);
    CALayerRenderer::draw(*this, context);
    context.restoreGState();
}

// Both the recorded end times and the check in finishedHeldAnimations use this clock, so they can
// be compared directly.
double CACurrentMediaTime() {
    return std::chrono::duration<double>(Clock::currentTime().time_since_epoch()).count();
}

}  // namespace vyn
