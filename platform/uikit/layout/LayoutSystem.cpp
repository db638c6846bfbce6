#include "uikit/layout/LayoutSystem.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <typeinfo>
#include <utility>
#include <vector>

#include "log/Logger.hpp"
#include "uikit/UICollectionView.hpp"
#include "uikit/UICollectionViewCell.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UITableViewCell.hpp"
#include "uikit/UIView.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {

namespace {

using Attribute = NSLayoutConstraint::Attribute;

// What the system makes for an item, one tag per constraint.
enum Tag : int {
    user = 0,
    rootLeft,
    rootTop,
    rootWidth,
    rootHeight,
    frameX,
    frameY,
    frameWidth,
    frameHeight,
    hugWidth,
    hugHeight,
    resistWidth,
    resistHeight,
    guideLeft,
    guideTop,
    guideWidth,
    guideHeight,
    stackLead,
    stackTrail,
    stackSpacing,
    stackDistribution,
    stackCrossStart,
    stackCrossEnd,
    stackFitMain,
    stackFitCross,
    unsizedWidth,
    unsizedHeight,
    stackShareAlike,
};

// Equal content priorities in a filling stack: the earlier view gives way first, as on the platform.
constexpr UILayoutPriority arrangedTieBreak = 0.001F;
// The place among a stack's visible arranged views of one that is hidden.
constexpr std::size_t hiddenPlace = static_cast<std::size_t>(-1);
// What keeps a stack no larger than its arrangement needs where nothing else sizes it.
constexpr UILayoutPriority stackFitPriority = 1;
// What holds an arranged view with no size of its own along an axis to none, below anything that sizes
// it, so that slack the stack shares out never leaves one of them a negative length. All such views pull
// alike (no tie-break), which leaves the split to the share-alike rule below.
constexpr UILayoutPriority unsizedArrangedPriority = 25;
// What shares that slack evenly between such views of a filling stack where nothing else decides it.
constexpr UILayoutPriority unsizedShareAlikePriority = 24;

// Whether the view has no length of its own along the stack's axis.
bool unsizedAlong(const UIStackView& stack, const UIView& view) {
    const CGSize size = view.intrinsicContentSize();
    return (stack.axis() == UIView::Axis::vertical ? size.height : size.width) == UIView::noIntrinsicMetric;
}

bool isSize(Attribute attribute) {
    return attribute == Attribute::width || attribute == Attribute::height;
}

// A cell's content view follows the cell's bounds, as its flexible autoresizing mask makes it on the
// platform.
bool isCellContentView(const UIView& view) {
    const UIView* superview = view.superview();
    if (const auto* cell = dynamic_cast<const UITableViewCell*>(superview)) {
        return &cell->contentView() == &view;
    }
    if (const auto* cell = dynamic_cast<const UICollectionViewCell*>(superview)) {
        return &cell->contentView() == &view;
    }
    return false;
}

// Views whose frame code sets: the solver takes their frame as given and never writes it.
bool isPlacedByCode(const UIView& view) {
    return view.translatesAutoresizingMaskIntoConstraints();
}

UIEdgeInsets stackMargins(const UIStackView& stack) {
    return stack.isLayoutMarginsRelativeArrangement() ? stack.layoutMargins() : UIEdgeInsets{};
}

// A stack's two axes over an item's unknowns: along the stack (main) and across it.
struct StackAxes {
    bool vertical;
    template <class Item>
    Expression at(const Item& item, bool main) const {
        return main == vertical ? item.top : item.left;
    }
    template <class Item>
    Expression length(const Item& item, bool main) const {
        return main == vertical ? item.height : item.width;
    }
};

// The entry for `key` in a list of keyed entries.
template <class Entries, class Key>
auto findKeyed(Entries& entries, const Key& key) {
    return std::find_if(entries.begin(), entries.end(),
                        [&key](const auto& entry) { return entry.first == key; });
}

bool sameTerms(const std::vector<Term>& a, const std::vector<Term>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Term& x, const Term& y) {
        return x.variable == y.variable && x.coefficient == y.coefficient;
    });
}

std::string typeName(const void* object, const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled != nullptr ? demangled.get() : type.name();
    if (name.starts_with("vyn::")) {
        name.erase(0, 5);
    }
    char address[32];
    std::snprintf(address, sizeof address, "%p", object);
    return name + ":" + address;
}

std::string describe(const LayoutItem* item) {
    if (item == nullptr) {
        return "nil";
    }
    if (const auto* view = dynamic_cast<const UIView*>(item)) {
        std::string text = "<" + typeName(view, typeid(*view));
        if (!view->accessibilityIdentifier().empty()) {
            text += " '" + view->accessibilityIdentifier() + "'";
        }
        return text + ">";
    }
    const auto* guide = dynamic_cast<const UILayoutGuide*>(item);
    std::string text = "<UILayoutGuide";
    if (guide != nullptr && !guide->identifier().empty()) {
        text += " '" + guide->identifier() + "'";
    }
    return text + " of " + describe(item->owningView()) + ">";
}

const char* attributeName(Attribute attribute) {
    static const char* const names[] = {"notAnAttribute", "left",  "right",  "top",     "bottom", "leading",
                                        "trailing",       "width", "height", "centerX", "centerY"};
    return names[static_cast<int>(attribute)];
}

std::string describe(const NSLayoutConstraint& constraint) {
    static const char* const relations[] = {"<=", "==", ">="};
    std::string text = describe(constraint.firstItem()) + "." + attributeName(constraint.firstAttribute()) +
                       " " + relations[static_cast<int>(constraint.relation()) + 1] + " ";
    if (constraint.secondItem() != nullptr) {
        text += describe(constraint.secondItem()) + "." + attributeName(constraint.secondAttribute());
        if (constraint.multiplier() != 1) {
            text += " * " + std::to_string(constraint.multiplier());
        }
        text += " + ";
    }
    text += std::to_string(constraint.constant());
    if (!constraint.identifier().empty()) {
        text += " ('" + constraint.identifier() + "')";
    }
    return text;
}

Constraint::Relation relationOf(NSLayoutConstraint::Relation relation) {
    switch (relation) {
        case NSLayoutConstraint::Relation::lessThanOrEqual:
            return Constraint::Relation::lessThanOrEqual;
        case NSLayoutConstraint::Relation::greaterThanOrEqual:
            return Constraint::Relation::greaterThanOrEqual;
        case NSLayoutConstraint::Relation::equal:
            break;
    }
    return Constraint::Relation::equal;
}

// Frames land on the screen's pixel grid, edges rounded, as the platform places them.
CGFloat pixelAligned(CGFloat value) {
    const CGFloat scale = std::max<CGFloat>(1, UIScreen::main().scale());
    return std::round(value * scale) / scale;
}

}  // namespace

std::size_t LayoutSystem::SlotKeyHash::operator()(const SlotKey& key) const {
    std::size_t hash = std::hash<const void*>{}(key.source);
    for (const std::uint64_t part : {key.first, key.second, static_cast<std::uint64_t>(key.tag)}) {
        hash = (hash ^ std::hash<std::uint64_t>{}(part)) * 0x100000001b3ULL;
    }
    return hash;
}

LayoutSystem::LayoutSystem(UIView& root, Mode mode) : root_(&root), mode_(mode) {}

LayoutSystem::~LayoutSystem() = default;

void LayoutSystem::setFittingTarget(CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical) {
    fittingTarget_ = target;
    fittingPriority_[0] = horizontal;
    fittingPriority_[1] = vertical;
}

// Pass 1 visits the constraints installed under `subtree`, pass 2 the constraints every known item needs
// for itself (new items join the work as they appear), pass 3 drops what was not visited.
bool LayoutSystem::sync(UIView& subtree, Sweep sweepKind) {
    changed_ = false;
    refusedConstants_.clear();
    if (root_.get() == nullptr) {
        return false;
    }
    ++generation_;
    itemFor(*root_.get());
    // The serials of the items under `subtree`, for a partial sync.
    std::vector<std::uint64_t> underSubtree;
    std::vector<UIView*> stack{&subtree};
    while (!stack.empty()) {
        UIView* view = stack.back();
        stack.pop_back();
        if (sweepKind == Sweep::no) {
            // Marked as under `subtree`, which the items' pass asks of every item.
            if (auto found = items_.find(view); found != items_.end() && found->second.item.get() == view) {
                found->second.scope = generation_;
                underSubtree.push_back(found->second.serial);
            }
        }
        // A copy: constraints are not added or removed here, but the vector belongs to the view.
        const auto installed = view->constraints();
        for (const auto& constraint : installed) {
            putUserConstraint(*constraint);
        }
        if (dynamic_cast<UIStackView*>(view) != nullptr && view != root_.get()) {
            itemFor(*view);  // Its arrangement is constraints of its own.
        }
        for (const auto& subview : view->subviews()) {
            stack.push_back(subview.get());
        }
    }
    if (sweepKind == Sweep::yes) {
        putItemsFrom(itemsBySerial_.begin(), [](const Item& /*item*/) { return true; });
    } else {
        putItemsUnder(subtree, std::move(underSubtree));
    }
    if (sweepKind == Sweep::yes) {
        sweep();
    }
    retryRefusedConstants();
    return changed_;
}

// A partial sync visits what lies under `subtree` and what is new. Items that are neither views found under
// it, nor guides, nor waiting to be placed cannot be in scope, so the search starts from those few rather
// than from every item: laying out each view of a large tree in turn would otherwise cost the square of it.
void LayoutSystem::putItemsUnder(const UIView& subtree, std::vector<std::uint64_t> serials) {
    const auto inScope = [&](const Item& item) {
        if (item.generation == 0) {
            return true;
        }
        if (item.view != nullptr) {
            return item.scope == generation_;
        }
        const LayoutItem* layoutItem = item.item.get();
        const UIView* owner = layoutItem != nullptr ? layoutItem->owningView() : nullptr;
        const Item* ownerItem = findItem(owner);
        return ownerItem != nullptr ? ownerItem->scope == generation_
                                    : owner != nullptr && owner->isDescendant(&subtree);
    };
    serials.insert(serials.end(), unplacedSerials_.begin(), unplacedSerials_.end());
    serials.insert(serials.end(), nonViewSerials_.begin(), nonViewSerials_.end());
    std::sort(serials.begin(), serials.end());
    serials.erase(std::unique(serials.begin(), serials.end()), serials.end());
    // Items made from here on have higher serials: they follow, in order.
    const std::uint64_t firstNew = nextSerial_;
    for (std::uint64_t serial : serials) {
        // Gone, or made again for a new object at its address (and so among the new ones).
        if (auto found = itemsBySerial_.find(serial); found != itemsBySerial_.end()) {
            putItemIfPending(*found->second, inScope);
        }
    }
    putItemsFrom(itemsBySerial_.lower_bound(firstNew), inScope);
}

// Puts the constraints of the items from `first` on, in the order they were made; new items have the highest
// serials, so they join at the end. An item made again for a new object at its address moves to the end, so
// its old place is looked up anew.
void LayoutSystem::putItemsFrom(std::map<std::uint64_t, Item*>::iterator first,
                                const std::function<bool(const Item&)>& inScope) {
    for (auto next = first; next != itemsBySerial_.end();) {
        const std::uint64_t serial = next->first;
        Item& item = *next->second;
        putItemIfPending(item, inScope);
        next = item.serial == serial ? std::next(next) : itemsBySerial_.upper_bound(serial);
    }
}

// A stack's arranged views follow it straight away, in their order, each with what it arranges in turn. A
// view's own size then goes in while only its stack's rows depend on it: were every stack arranged first,
// each line of an outer stack would take its height when every view below it already held the line's
// old one, and the solver would rewrite all of them for each line.
void LayoutSystem::putItemIfPending(Item& item, const std::function<bool(const Item&)>& inScope) {
    std::vector<Item*> arranged;
    for (Item* next = &item;;) {
        if (next->generation != generation_ && inScope(*next)) {
            putItemConstraints(*next);
            if (next->stack != nullptr && next->generation == generation_) {
                const std::vector<UIView*>& views = arrangedOf(*next->stack).visible;
                for (auto view = views.rbegin(); view != views.rend(); ++view) {
                    arranged.push_back(&itemFor(**view));
                }
            }
        }
        if (arranged.empty()) {
            return;
        }
        next = arranged.back();
        arranged.pop_back();
    }
}

// What this pass changed or removed may have lifted the conflict that refused a constant.
void LayoutSystem::retryRefusedConstants() {
    for (const auto& [key, constant] : std::exchange(refusedConstants_, {})) {
        // A slot without a source is its item's own, the item of the key's first serial.
        Slot* slot = nullptr;
        if (key.source != nullptr) {
            slot = findSlot(nullptr, key);
        } else if (const auto owner = itemsBySerial_.find(key.first); owner != itemsBySerial_.end()) {
            slot = findSlot(owner->second, key);
        }
        if (slot == nullptr || !slot->added) {
            continue;
        }
        variablesCurrent_ = false;
        if (solver_.setConstant(*slot->constraint, -constant)) {
            continue;
        }
        slot->constant = constant;
        reported_.erase(key);
        changed_ = true;
    }
}

LayoutSystem::Item& LayoutSystem::itemFor(LayoutItem& layoutItem) {
    auto found = items_.find(&layoutItem);
    if (found != items_.end() && found->second.item.get() == &layoutItem) {
        return found->second;
    }
    // A new item, or a new one at the address of one that died: fresh unknowns, so that constraints made
    // for the old one are never mistaken for its own.
    Item item;
    item.item = &layoutItem;
    item.view = dynamic_cast<UIView*>(&layoutItem);
    item.scroll = dynamic_cast<UIScrollView*>(item.view);
    item.stack = dynamic_cast<UIStackView*>(item.view);
    item.serial = nextSerial_++;
    const std::string name = std::to_string(item.serial);
    item.left = Variable("left" + name);
    item.top = Variable("top" + name);
    item.width = Variable("width" + name);
    item.height = Variable("height" + name);
    item.generation = 0;
    if (found != items_.end()) {
        forget(found->second);
        std::move(found->second.ownSlots.begin(), found->second.ownSlots.end(),
                  std::back_inserter(orphanSlots_));
    }
    Item& made = items_[&layoutItem] = std::move(item);
    itemsBySerial_.emplace(made.serial, &made);
    unplacedSerials_.insert(made.serial);
    if (made.view == nullptr) {
        nonViewSerials_.insert(made.serial);
    }
    return made;
}

void LayoutSystem::forget(const Item& item) {
    itemsBySerial_.erase(item.serial);
    unplacedSerials_.erase(item.serial);
    nonViewSerials_.erase(item.serial);
}

const LayoutSystem::Item* LayoutSystem::findItem(const LayoutItem* layoutItem) const {
    auto found = items_.find(layoutItem);
    if (found == items_.end() || found->second.item.get() != layoutItem) {
        return nullptr;
    }
    return &found->second;
}

bool LayoutSystem::inTree(const LayoutItem* item) const {
    if (item == nullptr || root_.get() == nullptr) {
        return false;
    }
    const UIView* owner = item->owningView();
    return owner != nullptr && owner->isDescendant(root_.get());
}

const std::size_t* LayoutSystem::Arranged::placeOf(const UIView& view) const {
    const auto found = std::lower_bound(places.begin(), places.end(), &view,
                                        [](const auto& place, const UIView* v) { return place.first < v; });
    return found != places.end() && found->first == &view ? &found->second : nullptr;
}

const LayoutSystem::Arranged& LayoutSystem::arrangedOf(const UIStackView& stack) const {
    auto [entry, made] = arranged_.try_emplace(&stack);
    Arranged& arranged = entry->second;
    arranged.used = generation_;
    if (!made && arranged.version == stack.arrangementVersion()) {
        return arranged;
    }
    arranged.version = stack.arrangementVersion();
    arranged.visible.clear();
    arranged.places.clear();
    for (const auto& view : stack.arrangedSubviews()) {
        const bool visible = !view->isHidden() && view->superview() == &stack;
        arranged.places.emplace_back(view.get(), visible ? arranged.visible.size() : hiddenPlace);
        if (visible) {
            arranged.visible.push_back(view.get());
        }
    }
    std::sort(arranged.places.begin(), arranged.places.end());
    return arranged;
}

const UIStackView* LayoutSystem::arrangingStack(const UIView& view) const {
    const auto* stack = dynamic_cast<const UIStackView*>(view.superview());
    return stack != nullptr && arrangedOf(*stack).placeOf(view) != nullptr ? stack : nullptr;
}

Expression LayoutSystem::attribute(LayoutItem& layoutItem, Attribute attr, const LayoutItem* other) {
    Item& item = itemFor(layoutItem);
    Variable width = item.width;
    Variable height = item.height;
    // The edges of a scroll view, seen from inside it, are those of its content.
    UIScrollView* scroll = item.scroll;
    if (scroll != nullptr && !isSize(attr) && other != nullptr && other->owningView() != scroll &&
        other->owningView() != nullptr && other->owningView()->isDescendant(scroll)) {
        if (!item.contentWidth) {
            item.contentWidth = Variable("contentWidth" + std::to_string(item.serial));
            item.contentHeight = Variable("contentHeight" + std::to_string(item.serial));
        }
        width = *item.contentWidth;
        height = *item.contentHeight;
    }
    switch (attr) {
        case Attribute::left:
        case Attribute::leading:
            return item.left;
        case Attribute::right:
        case Attribute::trailing:
            return item.left + width;
        case Attribute::centerX:
            return item.left + 0.5 * Expression(width);
        case Attribute::top:
            return item.top;
        case Attribute::bottom:
            return item.top + height;
        case Attribute::centerY:
            return item.top + 0.5 * Expression(height);
        case Attribute::width:
            return width;
        case Attribute::height:
            return height;
        case Attribute::notAnAttribute:
            break;
    }
    return Expression(0.0);
}

LayoutSystem::Slot* LayoutSystem::findSlot(Item* owner, const SlotKey& key) {
    if (owner == nullptr) {
        auto found = slots_.find(key);
        return found != slots_.end() ? &found->second : nullptr;
    }
    const auto found = findKeyed(owner->ownSlots, key);
    return found != owner->ownSlots.end() ? &found->second : nullptr;
}

void LayoutSystem::eraseSlot(Item* owner, const SlotKey& key) {
    if (owner == nullptr) {
        slots_.erase(key);
        return;
    }
    auto& own = owner->ownSlots;
    if (const auto found = findKeyed(own, key); found != own.end()) {
        *found = std::move(own.back());
        own.pop_back();
    }
}

void LayoutSystem::putOwn(Item& item, std::uint64_t other, int tag, Relation relation,
                          const Description& description) {
    put(&item, {nullptr, item.serial, other, tag}, {}, std::move(relation), description);
}

void LayoutSystem::put(Item* owner, const SlotKey& key, const std::weak_ptr<const void>& source,
                       Relation relation, const Description& description) {
    if (Slot* found = findSlot(owner, key)) {
        Slot& slot = *found;
        const bool sameSource =
            !slot.sourceAlive.owner_before(source) && !source.owner_before(slot.sourceAlive);
        // An item's own constraint relates, by its tag, the unknowns of the items whose serials its key
        // holds, which never change: its terms follow from its key, and reading them back would cost a
        // pass a cache miss for every one.
        const bool sameRelated = owner != nullptr || sameTerms(slot.terms, relation.expression.terms());
        if (sameSource && slot.added && slot.priority == relation.priority &&
            slot.relation == relation.relation && sameRelated) {
            slot.generation = generation_;
            if (slot.constant == relation.constant) {
                return;
            }
            variablesCurrent_ = false;
            if (solver_.setConstant(*slot.constraint, -relation.constant)) {
                // Refused: the solver keeps the old constant and so does the slot, so that the constant is
                // tried again at the end of this pass and on every pass after, and takes effect once what it
                // conflicts with is relaxed or gone.
                refusedConstants_.emplace_back(key, relation.constant);
                if (reported_.insert(key).second) {
                    report(description());
                }
                return;
            }
            slot.constant = relation.constant;
            reported_.erase(key);
            changed_ = true;
            return;
        }
        // Changed, or refused before: made again, as it may hold now.
        if (slot.added) {
            (void)solver_.removeConstraint(*slot.constraint);
            variablesCurrent_ = false;
            changed_ = true;
        }
        eraseSlot(owner, key);
    }
    Slot slot;
    slot.constraint = Constraint(relation.expression, relation.relation, Expression(relation.constant),
                                 strengthForPriority(relation.priority));
    slot.sourceAlive = source;
    slot.terms = relation.expression.terms();
    slot.relation = relation.relation;
    slot.constant = relation.constant;
    slot.priority = relation.priority;
    slot.generation = generation_;
    slot.sequence = nextSlotSequence_++;
    variablesCurrent_ = false;
    if (auto error = solver_.addConstraint(*slot.constraint)) {
        if (reported_.insert(key).second) {
            report(description());
        }
    } else {
        slot.added = true;
        changed_ = true;
    }
    if (owner != nullptr) {
        owner->ownSlots.emplace_back(key, std::move(slot));
    } else {
        slots_.emplace(key, std::move(slot));
    }
}

void LayoutSystem::report(const std::string& description) {
    Logger::e("Unable to satisfy a required layout constraint, which is left out: " + description);
}

void LayoutSystem::putUserConstraint(NSLayoutConstraint& constraint) {
    LayoutItem* first = constraint.firstItem();
    LayoutItem* second = constraint.secondItem();
    if (!constraint.isActive() || !inTree(first) || (second != nullptr && !inTree(second))) {
        return;
    }
    const Item& firstItem = itemFor(*first);
    const Item* secondItem = second != nullptr ? &itemFor(*second) : nullptr;
    const SlotKey key{&constraint, firstItem.serial, secondItem != nullptr ? secondItem->serial : 0,
                      Tag::user};
    if (keepUnchanged(key, constraint, firstItem, secondItem)) {
        return;
    }
    Relation relation;
    relation.expression = attribute(*first, constraint.firstAttribute(), second);
    if (second != nullptr) {
        relation.expression -=
            attribute(*second, constraint.secondAttribute(), first) * constraint.multiplier();
    }
    relation.relation = relationOf(constraint.relation());
    relation.constant = constraint.constant();
    relation.priority = constraint.priority();
    put(nullptr, key, constraint.weak_from_this(), relation, [&constraint] { return describe(constraint); });
}

// A constraint's items, attributes, relation and multiplier never change, and the key names its items: when
// its slot holds it with the same constant and priority it would be made again term for term. Only the edges
// of a scroll view depend on where the other item lies, so those are always made again.
bool LayoutSystem::keepUnchanged(const SlotKey& key, const NSLayoutConstraint& constraint, const Item& first,
                                 const Item* second) {
    if (first.scroll != nullptr || (second != nullptr && second->scroll != nullptr)) {
        return false;
    }
    auto found = slots_.find(key);
    if (found == slots_.end()) {
        return false;
    }
    Slot& slot = found->second;
    const std::weak_ptr<const void> source = constraint.weak_from_this();
    const bool sameSource = !slot.sourceAlive.owner_before(source) && !source.owner_before(slot.sourceAlive);
    if (!sameSource || !slot.added || slot.constant != constraint.constant() ||
        slot.priority != constraint.priority()) {
        return false;
    }
    slot.generation = generation_;
    return true;
}

void LayoutSystem::putItemConstraints(Item& item) {
    LayoutItem* layoutItem = item.item.get();
    if (layoutItem == nullptr || !inTree(layoutItem)) {
        return;
    }
    item.generation = generation_;
    unplacedSerials_.erase(item.serial);
    if (item.view != nullptr) {
        putViewConstraints(item, *item.view);
    } else if (const auto* guide = dynamic_cast<const UILayoutGuide*>(layoutItem)) {
        putGuideConstraints(item, *guide);
    }
}

void LayoutSystem::putViewConstraints(Item& item, UIView& view) {
    const auto fixed = [&](int tag, const Variable& variable, CGFloat value, float priority) {
        putOwn(item, 0, tag, {variable, Constraint::Relation::equal, value, priority},
               [&view] { return "the size of " + describe(&view); });
    };
    if (&view == root_.get()) {
        fixed(Tag::rootLeft, item.left, 0, UILayoutPriorityRequired);
        fixed(Tag::rootTop, item.top, 0, UILayoutPriorityRequired);
        if (mode_ == Mode::window) {
            fixed(Tag::rootWidth, item.width, view.bounds().size.width, UILayoutPriorityRequired);
            fixed(Tag::rootHeight, item.height, view.bounds().size.height, UILayoutPriorityRequired);
        } else {
            fixed(Tag::rootWidth, item.width, fittingTarget_.width, fittingPriority_[0]);
            fixed(Tag::rootHeight, item.height, fittingTarget_.height, fittingPriority_[1]);
        }
    } else {
        Item& superview = itemFor(*view.superview());
        if (isCellContentView(view)) {
            putFrame(item, superview, CGRect(CGPoint{}, CGSize{-1, -1}), view);
        } else if (isPlacedByCode(view)) {
            putFrame(item, superview, untransformedFrame(view), view);
        } else if (view.isHidden() && arrangingStack(view) != nullptr) {
            // Out of the arrangement: it stays where it was unless its own constraints move it.
            putFrame(item, superview, untransformedFrame(view), view, stackFitPriority, stackFitPriority);
        }
    }
    if (takesContentSize(item, view)) {
        putContentSize(item, view);
    }
    if (item.stack != nullptr) {
        putArrangement(item, *item.stack);
    }
}

// Pins `item` to `frame` in its superview; a negative size means "the superview's size".
void LayoutSystem::putFrame(Item& item, Item& superview, const CGRect& frame, const UIView& view,
                            UILayoutPriority sizePriority, UILayoutPriority originPriority) {
    const auto description = [&view] { return "the frame of " + describe(&view) + " set by code"; };
    const auto pin = [&](int tag, const Variable& own, const Variable& other, CGFloat value) {
        putOwn(item, superview.serial, tag,
               {own - Expression(other), Constraint::Relation::equal, value, originPriority}, description);
    };
    pin(Tag::frameX, item.left, superview.left, frame.origin.x);
    pin(Tag::frameY, item.top, superview.top, frame.origin.y);
    if (frame.size.width < 0) {
        pin(Tag::frameWidth, item.width, superview.width, 0);
        pin(Tag::frameHeight, item.height, superview.height, 0);
        return;
    }
    putOwn(item, 0, Tag::frameWidth,
           {item.width, Constraint::Relation::equal, frame.size.width, sizePriority}, description);
    putOwn(item, 0, Tag::frameHeight,
           {item.height, Constraint::Relation::equal, frame.size.height, sizePriority}, description);
}

bool LayoutSystem::takesContentSize(const Item& item, const UIView& view) const {
    if (item.stack != nullptr) {
        return false;  // Its arrangement sizes it.
    }
    if (&view == root_.get()) {
        return mode_ == Mode::fitting;
    }
    return !isPlacedByCode(view) && !isCellContentView(view) && !(view.isHidden() && arrangingStack(view));
}

// Content size bounds at the view's hugging and compression priorities; a wrapping view's height is the
// one it needs at its solved width.
void LayoutSystem::putContentSize(Item& item, UIView& view) {
    using Axis = UIView::Axis;
    CGSize size = view.intrinsicContentSize();
    UILayoutPriority bias[2] = {0, 0};
    const UIStackView* stack = arrangingStack(view);
    if (stack != nullptr) {
        const bool noSize =
            size.width == UIView::noIntrinsicMetric || size.height == UIView::noIntrinsicMetric;
        if (noSize && view.constraints().empty()) {
            const CGSize placed = stack->placedSize(view);
            size = {size.width != UIView::noIntrinsicMetric ? size.width : placed.width,
                    size.height != UIView::noIntrinsicMetric ? size.height : placed.height};
        }
        if (stack->distribution() == UIStackView::Distribution::fill) {
            const Arranged& arranged = arrangedOf(*stack);
            const auto count = static_cast<std::ptrdiff_t>(arranged.visible.size());
            const std::size_t place = *arranged.placeOf(view);
            const auto at = place == hiddenPlace ? count : static_cast<std::ptrdiff_t>(place);
            bias[stack->axis() == Axis::vertical ? 1 : 0] =
                static_cast<UILayoutPriority>(count - 1 - at) * arrangedTieBreak;
        }
    }
    if (const auto wrapped = view.heightForWidth(item.width.value())) {
        size.height = *wrapped;
    }
    const auto description = [&view] { return "the content size of " + describe(&view); };
    const auto bound = [&](int tag, const Variable& variable, Constraint::Relation relation, CGFloat value,
                           UILayoutPriority priority, UILayoutPriority lower) {
        if (priority < UILayoutPriorityRequired) {
            priority = std::max<UILayoutPriority>(1, priority - lower);
        }
        putOwn(item, 0, tag, {variable, relation, value, priority}, description);
    };
    if (size.width != UIView::noIntrinsicMetric) {
        bound(Tag::hugWidth, item.width, Constraint::Relation::lessThanOrEqual, size.width,
              view.contentHuggingPriority(Axis::horizontal), bias[0]);
        bound(Tag::resistWidth, item.width, Constraint::Relation::greaterThanOrEqual, size.width,
              view.contentCompressionResistancePriority(Axis::horizontal), bias[0]);
    }
    if (size.height != UIView::noIntrinsicMetric) {
        bound(Tag::hugHeight, item.height, Constraint::Relation::lessThanOrEqual, size.height,
              view.contentHuggingPriority(Axis::vertical), bias[1]);
        bound(Tag::resistHeight, item.height, Constraint::Relation::greaterThanOrEqual, size.height,
              view.contentCompressionResistancePriority(Axis::vertical), bias[1]);
    }
    if (stack != nullptr && size.width == UIView::noIntrinsicMetric) {
        bound(Tag::unsizedWidth, item.width, Constraint::Relation::equal, 0, unsizedArrangedPriority, 0);
    }
    if (stack != nullptr && size.height == UIView::noIntrinsicMetric) {
        bound(Tag::unsizedHeight, item.height, Constraint::Relation::equal, 0, unsizedArrangedPriority, 0);
    }
}

void LayoutSystem::putArrangement(Item& stackItem, UIStackView& stack) {
    // A copy: asking the views' natural sizes runs code of theirs, which may start another sync.
    const std::vector<UIView*> views = arrangedOf(stack).visible;
    std::vector<Item*> items;
    for (UIView* view : views) {
        items.push_back(&itemFor(*view));
    }
    const StackAxes axes{stack.axis() == UIView::Axis::vertical};
    std::vector<CGFloat> naturals;
    if (stack.distribution() == UIStackView::Distribution::fillProportionally) {
        for (UIView* view : views) {
            const CGSize natural = stack.naturalSize(*view);
            naturals.push_back(axes.vertical ? natural.height : natural.width);
        }
    }
    // The same inputs make the same constraints: those in the solver stay as they are.
    std::vector<double> inputs = arrangementInputs(stack, views, items, naturals);
    if (inputs == stackItem.arrangement && keepArrangement(stackItem)) {
        return;
    }
    stackItem.arrangement = std::move(inputs);
    stackItem.arrangementKeys.clear();
    arrange(stackItem, Tag::stackFitMain, 0, axes.length(stackItem, true), Constraint::Relation::equal, 0,
            stackFitPriority);
    arrange(stackItem, Tag::stackFitCross, 0, axes.length(stackItem, false), Constraint::Relation::equal, 0,
            stackFitPriority);
    if (!views.empty()) {
        putAlongAxis(stackItem, views, items);
        putAcrossAxis(stackItem, items);
    }
    if (!naturals.empty()) {
        putProportions(stackItem, naturals, items);
    }
}

std::vector<double> LayoutSystem::arrangementInputs(const UIStackView& stack,
                                                    const std::vector<UIView*>& views,
                                                    const std::vector<Item*>& items,
                                                    const std::vector<CGFloat>& naturals) {
    const UIEdgeInsets margins = stackMargins(stack);
    std::vector<double> inputs{static_cast<double>(stack.axis()),
                               static_cast<double>(stack.distribution()),
                               static_cast<double>(stack.alignment()),
                               margins.top,
                               margins.left,
                               margins.bottom,
                               margins.right};
    for (std::size_t i = 0; i < views.size(); ++i) {
        inputs.push_back(static_cast<double>(items[i]->serial));
        inputs.push_back(unsizedAlong(stack, *views[i]) ? 1 : 0);
        inputs.push_back(stack.customSpacing(views[i]) == UIStackView::spacingUseDefault
                             ? stack.spacing()
                             : stack.customSpacing(views[i]));
    }
    inputs.insert(inputs.end(), naturals.begin(), naturals.end());
    return inputs;
}

// Marks the stack's constraints as still wanted, when all of them are in the solver.
bool LayoutSystem::keepArrangement(const Item& stackItem) {
    std::vector<Slot*> kept;
    kept.reserve(stackItem.arrangementKeys.size());
    for (const SlotKey& key : stackItem.arrangementKeys) {
        auto found = slots_.find(key);
        if (found == slots_.end() || !found->second.added) {
            return false;
        }
        kept.push_back(&found->second);
    }
    for (Slot* slot : kept) {
        slot->generation = generation_;
    }
    return !kept.empty();
}

void LayoutSystem::arrange(Item& stackItem, int tag, std::size_t index, Expression expression,
                           Constraint::Relation relation, CGFloat constant, UILayoutPriority priority) {
    UIStackView& stack = *stackItem.stack;
    const SlotKey key{&stack, index, 0, tag};
    stackItem.arrangementKeys.push_back(key);
    put(nullptr, key, stack.lifetime(), {std::move(expression), relation, constant, priority},
        [&stack] { return "the arrangement of " + describe(&stack); });
}

// The views chained from edge to edge with the spacings, sized by the distribution.
void LayoutSystem::putAlongAxis(Item& stackItem, const std::vector<UIView*>& views,
                                const std::vector<Item*>& items) {
    const UIStackView& stack = *stackItem.stack;
    using Relation = Constraint::Relation;
    using Distribution = UIStackView::Distribution;
    const StackAxes axes{stack.axis() == UIView::Axis::vertical};
    const UIEdgeInsets margins = stackMargins(stack);
    const Item& first = *items.front();
    const Item& last = *items.back();
    const auto at = [&](const Item& item) { return axes.at(item, true); };
    const auto length = [&](const Item& item) { return axes.length(item, true); };
    arrange(stackItem, Tag::stackLead, 0, at(first) - at(stackItem), Relation::equal,
            axes.vertical ? margins.top : margins.left, UILayoutPriorityRequired);
    arrange(stackItem, Tag::stackTrail, 0, at(stackItem) + length(stackItem) - at(last) - length(last),
            Relation::equal, axes.vertical ? margins.bottom : margins.right, UILayoutPriorityRequired);

    const auto gap = [&](std::size_t i) { return at(*items[i + 1]) - at(*items[i]) - length(*items[i]); };
    const auto centerStep = [&](std::size_t i) {
        return at(*items[i + 1]) + 0.5 * length(*items[i + 1]) - at(*items[i]) - 0.5 * length(*items[i]);
    };
    const Distribution distribution = stack.distribution();
    const bool spread =
        distribution == Distribution::equalSpacing || distribution == Distribution::equalCentering;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const CGFloat custom = stack.customSpacing(views[i]);
        const CGFloat spacing = custom == UIStackView::spacingUseDefault ? stack.spacing() : custom;
        arrange(stackItem, Tag::stackSpacing, i, gap(i),
                spread ? Relation::greaterThanOrEqual : Relation::equal, spacing, UILayoutPriorityRequired);
    }
    if (distribution == Distribution::fill) {
        putShareAlike(stackItem, views, items);
    }
    for (std::size_t i = 1; i < items.size(); ++i) {
        const bool inner = i + 1 < items.size();
        if (distribution == Distribution::fillEqually) {
            arrange(stackItem, Tag::stackDistribution, i, length(*items[i]) - length(first), Relation::equal,
                    0, UILayoutPriorityRequired);
        } else if (distribution == Distribution::equalSpacing && inner) {
            arrange(stackItem, Tag::stackDistribution, i, gap(i) - gap(0), Relation::equal, 0,
                    UILayoutPriorityRequired - 1);
        } else if (distribution == Distribution::equalCentering && inner) {
            arrange(stackItem, Tag::stackDistribution, i, centerStep(i) - centerStep(0), Relation::equal, 0,
                    UILayoutPriorityRequired - 1);
        }
    }
}

// Each view without a length of its own as long as the one before it, weakly: where nothing else decides
// how a filling stack's room is split between them, they share it alike.
void LayoutSystem::putShareAlike(Item& stackItem, const std::vector<UIView*>& views,
                                 const std::vector<Item*>& items) {
    const UIStackView& stack = *stackItem.stack;
    const StackAxes axes{stack.axis() == UIView::Axis::vertical};
    std::optional<std::size_t> previous;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!unsizedAlong(stack, *views[i])) {
            continue;
        }
        if (previous) {
            arrange(stackItem, Tag::stackShareAlike, i,
                    axes.length(*items[i], true) - axes.length(*items[*previous], true),
                    Constraint::Relation::equal, 0, unsizedShareAlikePriority);
        }
        previous = i;
    }
}

// Each view placed across the axis by the alignment, inside the stack.
void LayoutSystem::putAcrossAxis(Item& stackItem, const std::vector<Item*>& items) {
    const UIStackView& stack = *stackItem.stack;
    using Relation = Constraint::Relation;
    using Alignment = UIStackView::Alignment;
    const StackAxes axes{stack.axis() == UIView::Axis::vertical};
    const UIEdgeInsets margins = stackMargins(stack);
    const CGFloat start = axes.vertical ? margins.left : margins.top;
    const CGFloat end = axes.vertical ? margins.right : margins.bottom;
    const Alignment alignment = stack.alignment();
    const bool center = alignment == Alignment::center;
    const bool pinEnd = alignment == Alignment::fill || alignment == Alignment::trailing ||
                        alignment == Alignment::lastBaseline;
    const bool pinStart = !center && (alignment == Alignment::fill || !pinEnd);
    const auto at = [&](const Item& item) { return axes.at(item, false); };
    const auto length = [&](const Item& item) { return axes.length(item, false); };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = *items[i];
        arrange(stackItem, Tag::stackCrossStart, i, at(item) - at(stackItem),
                pinStart ? Relation::equal : Relation::greaterThanOrEqual, start, UILayoutPriorityRequired);
        if (center) {
            arrange(stackItem, Tag::stackCrossEnd, i,
                    at(item) + 0.5 * length(item) - at(stackItem) - 0.5 * length(stackItem), Relation::equal,
                    (start - end) / 2, UILayoutPriorityRequired);
        } else {
            arrange(stackItem, Tag::stackCrossEnd, i,
                    at(stackItem) + length(stackItem) - at(item) - length(item),
                    pinEnd ? Relation::equal : Relation::greaterThanOrEqual, end, UILayoutPriorityRequired);
        }
    }
}

// Lengths in the ratio of the views' natural lengths, each against the first view that has one, so that a
// view held to another length by its own constraints leaves the others in proportion.
void LayoutSystem::putProportions(Item& stackItem, const std::vector<CGFloat>& naturals,
                                  const std::vector<Item*>& items) {
    const UIStackView& stack = *stackItem.stack;
    const StackAxes axes{stack.axis() == UIView::Axis::vertical};
    const auto reference = std::find_if(naturals.begin(), naturals.end(), [](CGFloat n) { return n > 0; });
    const auto ref = reference == naturals.end() ? 0 : static_cast<std::size_t>(reference - naturals.begin());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != ref) {
            const CGFloat ratio = reference == naturals.end() ? 1 : naturals[i] / naturals[ref];
            arrange(stackItem, Tag::stackDistribution, i,
                    axes.length(*items[i], true) - ratio * axes.length(*items[ref], true),
                    Constraint::Relation::equal, 0, UILayoutPriorityRequired - 1);
        }
    }
}

UIEdgeInsets LayoutSystem::solvedSafeAreaInsets(const UIView& view) const {
    const auto* window = dynamic_cast<const UIWindow*>(root_.get());
    const Item* item = findItem(&view);
    if (mode_ != Mode::window || window == nullptr || item == nullptr) {
        return {};
    }
    const CGRect area = CGRect(CGPoint{}, window->bounds().size);
    const CGRect safe =
        UIView::clearOfBars(view, window->windowSafeAreaInsets().inset(area), [this](const UIView& v) {
            const Item* solved = findItem(&v);
            return solved != nullptr ? solvedRect(*solved) : v.convert(v.bounds(), nullptr);
        });
    const CGRect rect = solvedRect(*item);
    const auto clamp = [](CGFloat value, CGFloat limit) {
        return std::clamp(value, 0.0, std::max(0.0, limit));
    };
    return {clamp(safe.minY() - rect.minY(), rect.size.height),
            clamp(safe.minX() - rect.minX(), rect.size.width),
            clamp(rect.maxY() - safe.maxY(), rect.size.height),
            clamp(rect.maxX() - safe.maxX(), rect.size.width)};
}

void LayoutSystem::putGuideConstraints(Item& item, const UILayoutGuide& guide) {
    UIView* owner = guide.owningView();
    if (owner == nullptr || guide.kind() == UILayoutGuide::Kind::custom) {
        if (owner != nullptr) {
            itemFor(*owner);
        }
        return;
    }
    Item& view = itemFor(*owner);
    UIEdgeInsets insets = solvedSafeAreaInsets(*owner);
    if (guide.kind() == UILayoutGuide::Kind::layoutMargins) {
        const UIEdgeInsets margins = owner->layoutMargins();
        insets = {insets.top + margins.top, insets.left + margins.left, insets.bottom + margins.bottom,
                  insets.right + margins.right};
    }
    const auto description = [&guide, owner] {
        return "the " + guide.identifier() + " of " + describe(owner);
    };
    const auto pin = [&](int tag, const Variable& own, const Variable& other, CGFloat value) {
        putOwn(item, view.serial, tag,
               {own - Expression(other), Constraint::Relation::equal, value, UILayoutPriorityRequired},
               description);
    };
    pin(Tag::guideLeft, item.left, view.left, insets.left);
    pin(Tag::guideTop, item.top, view.top, insets.top);
    pin(Tag::guideWidth, item.width, view.width, -(insets.left + insets.right));
    pin(Tag::guideHeight, item.height, view.height, -(insets.top + insets.bottom));
}

void LayoutSystem::sweep() {
    const auto isStale = [this](const auto& entry) { return entry.second.generation != generation_; };
    // Stale slots leave the solver in the order they came, wherever they are kept.
    std::vector<std::pair<const SlotKey*, Slot*>> stale;
    const auto collect = [&](auto& slots) {
        const std::size_t before = stale.size();
        for (auto& entry : slots) {
            if (isStale(entry)) {
                stale.emplace_back(&entry.first, &entry.second);
            }
        }
        return stale.size() > before;
    };
    const bool staleShared = collect(slots_);
    std::vector<Item*> staleOwners;
    for (auto& [address, item] : items_) {
        if (collect(item.ownSlots)) {
            staleOwners.push_back(&item);
        }
    }
    const bool staleOrphans = collect(orphanSlots_);
    std::sort(stale.begin(), stale.end(),
              [](const auto& a, const auto& b) { return a.second->sequence < b.second->sequence; });
    for (const auto& [key, slot] : stale) {
        if (slot->added) {
            (void)solver_.removeConstraint(*slot->constraint);
            variablesCurrent_ = false;
            changed_ = true;
        }
        reported_.erase(*key);
    }
    if (staleShared) {
        std::erase_if(slots_, isStale);
    }
    for (Item* item : staleOwners) {
        std::erase_if(item->ownSlots, isStale);
    }
    if (staleOrphans) {
        std::erase_if(orphanSlots_, isStale);
    }
    std::erase_if(arranged_, [this](const auto& entry) { return entry.second.used != generation_; });
    std::erase_if(items_, [this](const auto& entry) {
        if (entry.second.generation == generation_) {
            return false;
        }
        forget(entry.second);
        return true;
    });
}

std::vector<LayoutSystem::Item*> LayoutSystem::itemsInOrder() const {
    std::vector<Item*> ordered;
    ordered.reserve(itemsBySerial_.size());
    for (const auto& [serial, item] : itemsBySerial_) {
        ordered.push_back(item);
    }
    return ordered;
}

void LayoutSystem::solve() {
    // Wrapped text and safe areas depend on where things land: settle them in a few rounds.
    for (int round = 0; round < 4; ++round) {
        updateVariables();
        changed_ = false;
        for (Item* item : itemsInOrder()) {
            LayoutItem* layoutItem = item->item.get();
            if (layoutItem == nullptr || item->generation != generation_) {
                continue;
            }
            if (const auto* guide = dynamic_cast<const UILayoutGuide*>(layoutItem)) {
                putGuideConstraints(*item, *guide);
            } else if (UIView* view = item->view; view != nullptr && takesContentSize(*item, *view) &&
                                                  view->heightForWidth(item->width.value())) {
                putContentSize(*item, *view);
            }
        }
        if (!changed_) {
            break;
        }
    }
    updateVariables();
}

// The solver writes every variable it holds: with nothing changed since it last did, the values stand.
void LayoutSystem::updateVariables() {
    if (!variablesCurrent_) {
        solver_.updateVariables();
        variablesCurrent_ = true;
    }
}

CGRect LayoutSystem::solvedRect(const Item& item) const {
    return CGRect(item.left.value(), item.top.value(), item.width.value(), item.height.value());
}

std::optional<CGRect> LayoutSystem::solvedFrame(const UIView& view) const {
    const Item* item = findItem(&view);
    if (item == nullptr || &view == root_.get() || isPlacedByCode(view) || isCellContentView(view)) {
        return std::nullopt;
    }
    const Item* superview = findItem(view.superview());
    if (superview == nullptr) {
        return std::nullopt;
    }
    const CGRect rect = solvedRect(*item);
    const CGFloat left = pixelAligned(rect.minX() - superview->left.value());
    const CGFloat top = pixelAligned(rect.minY() - superview->top.value());
    const CGFloat right = pixelAligned(rect.maxX() - superview->left.value());
    const CGFloat bottom = pixelAligned(rect.maxY() - superview->top.value());
    return CGRect(left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));
}

void LayoutSystem::didApply(const UIView& view, const CGRect& frame) {
    if (auto found = items_.find(&view); found != items_.end()) {
        found->second.applied = frame;
    }
}

std::vector<UIView*> LayoutSystem::movedViews() const {
    std::vector<UIView*> moved;
    for (const auto& [key, item] : items_) {
        auto* view = dynamic_cast<UIView*>(item.item.get());
        if (view == nullptr || view->superview() == nullptr) {
            continue;
        }
        if (const auto frame = solvedFrame(*view); frame && frame != item.applied) {
            moved.push_back(view);
        }
    }
    return moved;
}

CGRect LayoutSystem::untransformedFrame(const UIView& view) {
    const CGSize size = view.bounds().size;
    return CGRect(view.center().x - size.width / 2, view.center().y - size.height / 2, size.width,
                  size.height);
}

CGSize LayoutSystem::solvedRootSize() const {
    const Item* item = findItem(root_.get());
    if (item == nullptr) {
        return {};
    }
    return {std::max(0.0, pixelAligned(item->width.value())),
            std::max(0.0, pixelAligned(item->height.value()))};
}

bool LayoutSystem::constrainsRootSize() const {
    if (UIView* root = root_.get()) {
        const CGSize intrinsic = root->intrinsicContentSize();
        if (intrinsic.width != UIView::noIntrinsicMetric || intrinsic.height != UIView::noIntrinsicMetric) {
            return true;
        }
    }
    return std::any_of(slots_.begin(), slots_.end(),
                       [](const auto& entry) { return entry.first.tag == Tag::user && entry.second.added; });
}

void LayoutSystem::applyGuidesAndContentSizes() const {
    for (const auto& [key, item] : items_) {
        LayoutItem* layoutItem = item.item.get();
        if (layoutItem == nullptr) {
            continue;
        }
        if (auto* guide = dynamic_cast<UILayoutGuide*>(layoutItem);
            guide != nullptr && guide->kind() == UILayoutGuide::Kind::custom) {
            const Item* owner = findItem(guide->owningView());
            if (owner != nullptr) {
                const CGRect rect = solvedRect(item);
                guide->setLayoutFrame(CGRect(rect.minX() - owner->left.value(),
                                             rect.minY() - owner->top.value(), rect.size.width,
                                             rect.size.height));
            }
        }
        // Tables and collections size their content from their rows and items; constraints to their
        // edges place views in that content but do not size it, or the two would undo each other on
        // every pass.
        auto* scroll = dynamic_cast<UIScrollView*>(layoutItem);
        const bool sizesOwnContent = dynamic_cast<UITableView*>(scroll) != nullptr ||
                                     dynamic_cast<UICollectionView*>(scroll) != nullptr;
        if (scroll != nullptr && item.contentWidth && !sizesOwnContent) {
            const CGSize size{std::max(0.0, pixelAligned(item.contentWidth->value())),
                              std::max(0.0, pixelAligned(item.contentHeight->value()))};
            if (size != scroll->contentSize()) {
                scroll->setContentSize(size);
            }
        }
    }
}

}  // namespace vyn
