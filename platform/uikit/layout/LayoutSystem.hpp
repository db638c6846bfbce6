#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cassowary/Solver.hpp"
#include "coregraphics/CGRect.hpp"
#include "uikit/LayoutItem.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIEdgeInsets.hpp"
#include "uikit/UILayoutGuide.hpp"
#include "uikit/UILayoutPriority.hpp"

namespace vyn {

class UIScrollView;
class UIStackView;
class UIView;

// The constraints of one view tree in one incremental solver. Every layout item a constraint touches gets
// four unknowns (left, top, width, height) in the root's coordinates, scroll offsets left out, so that a
// subview's frame origin is its left/top less its superview's. Views that code places (translating their
// autoresizing mask, a cell's content view) are pinned to their frames; the others get their intrinsic
// size at their hugging and compression priorities. A stack's arrangement is constraints of the stack's
// own (see `putArrangement`), solved with everything else; an arranged view with no size of its own keeps
// the size it was placed at as its content size, or, when its constraints leave its size open, is held to
// none at a low priority.
//
// The system is kept between passes and brought up to date by `sync`: new constraints are added, gone ones
// removed, and changed constants (user constants, frames set by code, intrinsic sizes, safe areas) are
// edited in place, which costs a fraction of a new solve. A required constraint that cannot hold is
// reported once in the log, naming the views, and left out; the rest of the layout goes on.
//
// In fitting mode the root stands alone: its size is asked of the constraints at the given priorities,
// wherever its superview has put it. Main thread only.
class LayoutSystem {
public:
    enum class Mode { window, fitting };
    enum class Sweep { no, yes };

    LayoutSystem(UIView& root, Mode mode);
    ~LayoutSystem();
    LayoutSystem(const LayoutSystem&) = delete;
    LayoutSystem& operator=(const LayoutSystem&) = delete;

    // False once the root is gone.
    bool isAlive() const { return root_.get() != nullptr; }

    // Adds what is new and updates what changed under `subtree`; with Sweep::yes also updates every known
    // item's own constraints and drops what is no longer active anywhere. True when the solver changed.
    bool sync(UIView& subtree, Sweep sweep);
    // The size the root should take in fitting mode.
    void setFittingTarget(CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical);
    // Solves and settles what depends on the solution (wrapped text heights, safe areas).
    void solve();

    // The frame the constraints give `view` in its superview (before its transform), for views the
    // constraints place.
    std::optional<CGRect> solvedFrame(const UIView& view) const;
    // Records that `view` was given its solved frame `frame`.
    void didApply(const UIView& view, const CGRect& frame);
    // Views whose solved frame differs from the one they were last given.
    std::vector<UIView*> movedViews() const;
    // A view's frame as layout sees it: its bounds' size about its centre, whatever its transform.
    static CGRect untransformedFrame(const UIView& view);
    CGSize solvedRootSize() const;
    // Whether any constraint or content size ties the root's size (fitting mode).
    bool constrainsRootSize() const;
    // Writes solved frames of custom layout guides and content sizes of scroll views.
    void applyGuidesAndContentSizes() const;

private:
    // A constraint in the solver, found again by what it stands for: a user constraint or one the system
    // makes for an item (`tag`), with the serials of the items it ties.
    struct SlotKey {
        const void* source = nullptr;
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        int tag = 0;
        auto operator<=>(const SlotKey&) const = default;
    };
    struct SlotKeyHash {
        std::size_t operator()(const SlotKey& key) const;
    };
    struct Slot {
        std::optional<Constraint> constraint;
        std::weak_ptr<const void> sourceAlive;
        // What the constraint relates, to notice when the same slot comes to stand for other terms.
        std::vector<Term> terms;
        Constraint::Relation relation = Constraint::Relation::equal;
        double constant = 0;
        float priority = 0;
        unsigned generation = 0;
        // When it was made: stale slots leave the solver in the order they came.
        std::uint64_t sequence = 0;
        bool added = false;
    };
    using KeyedSlot = std::pair<SlotKey, Slot>;
    struct Item {
        LayoutItemPointer<LayoutItem> item;
        std::uint64_t serial = 0;
        Variable left, top, width, height;
        // The item as a view, a scroll view and a stack (or nullptr), valid while `item` is alive: found
        // once, as an object's type never changes and asking again for every constraint that names it was
        // a good part of a layout pass.
        UIView* view = nullptr;
        UIScrollView* scroll = nullptr;
        UIStackView* stack = nullptr;
        // A scroll view's content area, as its descendants' constraints see its edges.
        std::optional<Variable> contentWidth, contentHeight;
        unsigned generation = 0;
        // The sync that last found the item (a view) under the subtree it brings up to date.
        unsigned scope = 0;
        std::optional<CGRect> applied;
        // For a stack: what its arrangement constraints were last made from, and their keys.
        std::vector<double> arrangement;
        std::vector<SlotKey> arrangementKeys;
        // The constraints the system makes for this item alone (its frame, content size, guide edges): a
        // few, put again on every pass, so kept with it and looked through rather than hashed.
        std::vector<KeyedSlot> ownSlots;
    };
    struct Relation {
        Expression expression;
        Constraint::Relation relation = Constraint::Relation::equal;
        double constant = 0;
        float priority = UILayoutPriorityRequired;
    };

    // A stack's arranged views: the visible ones in order, and each arranged view with its place among them
    // (hiddenPlace when hidden), sorted by view. Made again only when the stack's arrangement changed,
    // rather than for each view that asks, which would cost the square of the stack's length.
    struct Arranged {
        std::uint64_t version = 0;
        // The sync that last asked for it: the others are dropped with the stacks that left the tree.
        unsigned used = 0;
        std::vector<UIView*> visible;
        std::vector<std::pair<const UIView*, std::size_t>> places;

        // The place of `view`, or nullptr when it is not arranged.
        const std::size_t* placeOf(const UIView& view) const;
    };

    Item& itemFor(LayoutItem& item);
    // Drops the item from the indexes by serial.
    void forget(const Item& item);
    void putItemsUnder(const UIView& subtree, std::vector<std::uint64_t> serials);
    void putItemsFrom(std::map<std::uint64_t, Item*>::iterator first,
                      const std::function<bool(const Item&)>& inScope);
    void putItemIfPending(Item& item, const std::function<bool(const Item&)>& inScope);
    const Item* findItem(const LayoutItem* item) const;
    bool inTree(const LayoutItem* item) const;
    const Arranged& arrangedOf(const UIStackView& stack) const;
    // The stack `view` is arranged in, or nullptr.
    const UIStackView* arrangingStack(const UIView& view) const;
    Expression attribute(LayoutItem& item, NSLayoutConstraint::Attribute attribute, const LayoutItem* other);
    // What a constraint stands for, in words; made only when it has to be reported.
    using Description = std::function<std::string()>;
    // The slot for `key`, kept with `owner` or, for nullptr, in `slots_`.
    Slot* findSlot(Item* owner, const SlotKey& key);
    void eraseSlot(Item* owner, const SlotKey& key);
    void put(Item* owner, const SlotKey& key, const std::weak_ptr<const void>& source, Relation relation,
             const Description& description);
    // A constraint the system makes for `item` alone, relating it to the item of serial `other` (or none).
    void putOwn(Item& item, std::uint64_t other, int tag, Relation relation, const Description& description);
    void putUserConstraint(NSLayoutConstraint& constraint);
    // Marks a user constraint's slot as still wanted when making it again would change nothing.
    bool keepUnchanged(const SlotKey& key, const NSLayoutConstraint& constraint, const Item& first,
                       const Item* second);
    void putItemConstraints(Item& item);
    void putViewConstraints(Item& item, UIView& view);
    // Whether layout sizes `view` by its content (its intrinsic size, wrapped height or, arranged in a
    // stack, the size it was placed at).
    bool takesContentSize(const Item& item, const UIView& view) const;
    void putContentSize(Item& item, UIView& view);
    // The stack's arrangement: its visible arranged views chained along the axis by its distribution and
    // spacings, and placed across it by its alignment.
    void putArrangement(Item& stackItem, UIStackView& stack);
    void arrange(Item& stackItem, int tag, std::size_t index, Expression expression,
                 Constraint::Relation relation, CGFloat constant, UILayoutPriority priority);
    void putAlongAxis(Item& stackItem, const std::vector<UIView*>& views, const std::vector<Item*>& items);
    void putShareAlike(Item& stackItem, const std::vector<UIView*>& views, const std::vector<Item*>& items);
    void putAcrossAxis(Item& stackItem, const std::vector<Item*>& items);
    void putProportions(Item& stackItem, const std::vector<CGFloat>& naturals,
                        const std::vector<Item*>& items);
    static std::vector<double> arrangementInputs(const UIStackView& stack, const std::vector<UIView*>& views,
                                                 const std::vector<Item*>& items,
                                                 const std::vector<CGFloat>& naturals);
    bool keepArrangement(const Item& stackItem);
    void putGuideConstraints(Item& item, const UILayoutGuide& guide);
    void putFrame(Item& item, Item& superview, const CGRect& frame, const UIView& view,
                  UILayoutPriority sizePriority = UILayoutPriorityRequired,
                  UILayoutPriority originPriority = UILayoutPriorityRequired);
    void sweep();
    void retryRefusedConstants();
    void updateVariables();
    // The items by serial, taken before work that may add some.
    std::vector<Item*> itemsInOrder() const;
    void report(const std::string& description);
    CGRect solvedRect(const Item& item) const;
    // Insets of the window's safe area over `view`, from the solved frames.
    UIEdgeInsets solvedSafeAreaInsets(const UIView& view) const;

    LayoutItemPointer<UIView> root_;
    Mode mode_;
    Solver solver_;
    std::unordered_map<const LayoutItem*, Item> items_;
    // The items by serial, the order they were made in: the solver is handed work in an order that does not
    // depend on where items live in memory, so that a layout with more than one answer gets the same one
    // every run.
    std::map<std::uint64_t, Item*> itemsBySerial_;
    // Serials of the items whose own constraints were never put, and of the items that are not views.
    std::set<std::uint64_t> unplacedSerials_;
    std::set<std::uint64_t> nonViewSerials_;
    // Looked up by key for every constraint of every pass: hashed, as a tree of tens of thousands of keys
    // costs a pass more in its lookups than in all else it does.
    std::unordered_map<SlotKey, Slot, SlotKeyHash> slots_;
    // The own slots of items made again for a new object at their address, until they go stale.
    std::vector<KeyedSlot> orphanSlots_;
    mutable std::unordered_map<const UIStackView*, Arranged> arranged_;
    std::set<SlotKey> reported_;
    // Constants the solver refused in this pass, with the slots they were for.
    std::vector<std::pair<SlotKey, double>> refusedConstants_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t nextSlotSequence_ = 1;
    unsigned generation_ = 0;
    bool changed_ = false;
    // Whether the variables hold the solver's current solution.
    bool variablesCurrent_ = false;
    CGSize fittingTarget_;
    UILayoutPriority fittingPriority_[2] = {UILayoutPriorityRequired, UILayoutPriorityRequired};
};

}  // namespace vyn
