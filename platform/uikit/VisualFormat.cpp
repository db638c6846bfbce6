/*
 * Turns a visual format string into layout constraints with a one-pass recursive descent parser.
 * White space is removed first; the parser then moves a single position through the text, joining
 * each view to the one before it or to the superview's edge and collecting constraints as it goes.
 * Errors travel as exceptions up to the entry point, which logs them and returns an empty list, so
 * a caller gets every constraint of a format or none. Nothing here activates the constraints.
 */
#include "uikit/VisualFormat.hpp"

#include <cctype>
#include <optional>
#include <stdexcept>

#include "log/Logger.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

namespace {

using Attribute = NSLayoutConstraint::Attribute;
using Relation = NSLayoutConstraint::Relation;

// Spacing of a bare "-": between siblings, and between a view and its superview's edge.
constexpr CGFloat kSiblingSpacing = 8;
constexpr CGFloat kEdgeSpacing = 20;

// One condition on a size or a gap. The defaults mean equal to 0 at required priority, which is
// also how views that touch are expressed.
struct Predicate {
    Relation relation = Relation::equal;
    CGFloat constant = 0;
    UIView* view = nullptr;  // Set when the predicate names a view.
    UILayoutPriority priority = UILayoutPriorityRequired;
};

// Serves a single parse: the position and the output are not reset. It keeps references to the
// text and both maps, which must outlive it.
class Parser {
public:
    Parser(const std::string& format, const std::map<std::string, CGFloat>& metrics,
           const std::map<std::string, UIView*>& views)
        : text_(format), metrics_(metrics), views_(views) {}

    // For V:|-[a(40)]-8-[b]| the output is, in order: a.height == 40, a.top == superview.top + 20,
    // b.top == a.bottom + 8 and superview.bottom == b.bottom + 0. A view's size conditions come
    // before its join because viewTerm adds them while reading the brackets.
    std::vector<std::shared_ptr<NSLayoutConstraint>> parse() {
        // Without a prefix the format is horizontal.
        if (text_.rfind("V:", 0) == 0 || text_.rfind("H:", 0) == 0) {
            vertical_ = text_[0] == 'V';
            pos_ = 2;
        }
        // Pass 1: an optional superview edge in front, with its connection.
        const bool leadingEdge = peek() == '|';
        std::vector<Predicate> pending{Predicate{}};
        if (leadingEdge) {
            ++pos_;
            pending = connection(true);
        }
        // Pass 2: views, each joined to what came before it, up to an optional closing edge.
        UIView* previous = nullptr;
        for (;;) {
            UIView* view = viewTerm();
            if (previous != nullptr) {
                join(previous, view, pending);
            } else if (leadingEdge) {
                joinEdge(view, true, pending);
            }
            previous = view;
            // The connection is read before it is known what follows, then used by the closing
            // edge here or by the join on the next round.
            pending = connection(false);
            if (peek() == '|') {
                ++pos_;
                joinEdge(view, false, pending);
                break;
            }
            if (peek() != '[') {
                break;
            }
        }
        // Text left over after the last term makes the whole format invalid.
        if (pos_ != text_.size()) {
            fail();
        }
        return out_;
    }

private:
    [[noreturn]] void fail() const { throw std::invalid_argument("bad visual format"); }

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void expect(char c) {
        if (peek() != c) {
            fail();
        }
        ++pos_;
    }

    std::string name() {
        const std::size_t start = pos_;
        while (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_') {
            ++pos_;
        }
        if (start == pos_) {
            fail();
        }
        return text_.substr(start, pos_ - start);
    }

    // Accepts a leading minus, so --8- is a gap of -8: connection takes the first dash and this
    // takes the second. A minus with no digits makes std::stod throw, which ends the parse like
    // any other error.
    CGFloat number() {
        const std::size_t start = pos_;
        if (peek() == '-') {
            ++pos_;
        }
        while (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.') {
            ++pos_;
        }
        return std::stod(text_.substr(start, pos_ - start));
    }

    // A number or a metric.
    CGFloat constant() {
        // A digit or minus decides for a number, so a metric whose name starts with a digit cannot
        // be reached.
        if (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '-') {
            return number();
        }
        const std::string key = name();
        auto found = metrics_.find(key);
        if (found == metrics_.end()) {
            fail();
        }
        return found->second;
    }

    // Reads an optional relation, a view or constant, and an optional priority. For >=80@750 that
    // is greater than or equal, 80 and 750. With no relation sign, equal stays.
    Predicate predicate() {
        Predicate p;
        if (text_.compare(pos_, 2, "==") == 0) {
            pos_ += 2;
        } else if (text_.compare(pos_, 2, ">=") == 0) {
            p.relation = Relation::greaterThanOrEqual;
            pos_ += 2;
        } else if (text_.compare(pos_, 2, "<=") == 0) {
            p.relation = Relation::lessThanOrEqual;
            pos_ += 2;
        }
        // A known view name wins over a metric of the same name. The name is only looked at here,
        // so constant can still read it from its start when it is no view.
        if (std::isalpha(static_cast<unsigned char>(peek())) && views_.contains(peekName())) {
            p.view = views_.at(name());
        } else {
            p.constant = constant();
        }
        if (peek() == '@') {
            ++pos_;
            p.priority = static_cast<UILayoutPriority>(constant());
        }
        return p;
    }

    std::string peekName() const {
        std::size_t end = pos_;
        while (end < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[end])) || text_[end] == '_')) {
            ++end;
        }
        return text_.substr(pos_, end - pos_);
    }

    std::vector<Predicate> predicateList() {
        std::vector<Predicate> list;
        expect('(');
        list.push_back(predicate());
        while (peek() == ',') {
            ++pos_;
            list.push_back(predicate());
        }
        expect(')');
        return list;
    }

    // "-", "-N-", "-(...)-"; none at all means adjacent. A bare "-" is the standard spacing, wider at a
    // superview edge.
    std::vector<Predicate> connection(bool fromEdge) {
        // The list is never empty: without a dash it holds one gap of 0, so that [a][b] still ties
        // b to the end of a.
        if (peek() != '-') {
            return {Predicate{}};
        }
        ++pos_;
        if (peek() == '[' || peek() == '|') {
            // Either side can be the edge. The opening bar is already consumed when this runs,
            // hence the flag, while a closing bar is still ahead: |-[a] and [a]-| both give 20,
            // [a]-[b] gives 8.
            const bool edge = fromEdge || peek() == '|';
            return {Predicate{Relation::equal, edge ? kEdgeSpacing : kSiblingSpacing}};
        }
        std::vector<Predicate> list =
            peek() == '(' ? predicateList() : std::vector<Predicate>{Predicate{Relation::equal, constant()}};
        expect('-');
        return list;
    }

    UIView* viewTerm() {
        expect('[');
        auto found = views_.find(name());
        // A name mapped to null is refused just like an unknown one, so the constraints never get
        // a null first view from here.
        if (found == views_.end() || found->second == nullptr) {
            fail();
        }
        UIView* view = found->second;
        if (peek() == '(') {
            const Attribute size = vertical_ ? Attribute::height : Attribute::width;
            for (const Predicate& p : predicateList()) {
                // A view predicate compares like with like: [a(==b)] gives a.width == b.width + 0.
                // A number has no second attribute: [a(50)] gives a.width == 50.
                add(view, size, p.relation, p.view, p.view != nullptr ? size : Attribute::notAnAttribute,
                    p.view != nullptr ? 0 : p.constant, p.priority);
            }
        }
        expect(']');
        return view;
    }

    void join(UIView* previous, UIView* next, const std::vector<Predicate>& spacing) {
        const Attribute head = vertical_ ? Attribute::top : Attribute::leading;
        const Attribute tail = vertical_ ? Attribute::bottom : Attribute::trailing;
        for (const Predicate& p : spacing) {
            // The later view comes first, so a positive constant pushes it away from the earlier
            // one, and >= means a gap of at least that much.
            add(next, head, p.relation, previous, tail, p.constant, p.priority);
        }
    }

    void joinEdge(UIView* view, bool leading, const std::vector<Predicate>& spacing) {
        UIView* superview = view->superview();
        // An edge can only be resolved when the view is already in a superview, so add views to
        // the tree before building such constraints.
        if (superview == nullptr) {
            fail();
        }
        const Attribute head = vertical_ ? Attribute::top : Attribute::leading;
        const Attribute tail = vertical_ ? Attribute::bottom : Attribute::trailing;
        for (const Predicate& p : spacing) {
            if (leading) {
                add(view, head, p.relation, superview, head, p.constant, p.priority);
            } else {
                // The superview comes first at the closing edge, so that the constant stays a
                // positive inset and relations keep their sense: superview.trailing >=
                // view.trailing + 20 leaves at least 20 free.
                add(superview, tail, p.relation, view, tail, p.constant, p.priority);
            }
        }
    }

    void add(UIView* first, Attribute a1, Relation relation, UIView* second, Attribute a2, CGFloat constant,
             UILayoutPriority priority) {
        auto constraint = NSLayoutConstraint::make(first, a1, relation, second, a2, 1, constant);
        // The priority is set before the constraint is handed out, so the caller receives it
        // complete.
        constraint->setPriority(priority);
        out_.push_back(std::move(constraint));
    }

    const std::string& text_;
    const std::map<std::string, CGFloat>& metrics_;
    const std::map<std::string, UIView*>& views_;
    std::size_t pos_ = 0;
    bool vertical_ = false;
    std::vector<std::shared_ptr<NSLayoutConstraint>> out_;
};

}  // namespace

std::vector<std::shared_ptr<NSLayoutConstraint>> VisualFormat::constraints(
    const std::string& format, const std::map<std::string, CGFloat>& metrics,
    const std::map<std::string, UIView*>& views) {
    // Removing white space here lets the parser compare characters directly. It also means that a
    // space inside a name disappears: [my view] looks up myview.
    std::string compact;
    for (char c : format) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            compact.push_back(c);
        }
    }
    try {
        return Parser(compact, metrics, views).parse();
    } catch (const std::exception&) {
        // Logs the format as it was passed in, not the compacted copy. Constraints collected
        // before the error go away with the parser.
        Logger::e("NSLayoutConstraint: cannot read the visual format \"" + format + "\"");
        return {};
    }
}

}  // namespace vyn
