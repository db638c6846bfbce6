#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vyn {

// A condition on a text: the regular-expression match "SELF MATCHES %@" and AND/OR combinations of such
// matches. A value type; evaluate from any thread.
//
// Matching is ICU regular-expression syntax against the whole text (as if anchored at both ends),
// case-sensitive. A pattern that does not compile, a text that is not UTF-8, and a match that runs longer
// than kRegexTimeLimit (a pattern that backtracks catastrophically) all evaluate to no match.
class NSPredicate {
public:
    static constexpr std::chrono::milliseconds kRegexTimeLimit{100};

    // "SELF MATCHES %@" with `pattern` as the argument.
    static NSPredicate matches(std::string_view pattern);
    // True when every subpredicate is (an empty list is true).
    static NSPredicate andPredicate(std::vector<NSPredicate> subpredicates);
    // True when any subpredicate is (an empty list is false).
    static NSPredicate orPredicate(std::vector<NSPredicate> subpredicates);

    bool evaluate(std::string_view text) const;

private:
    struct Node;
    explicit NSPredicate(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

    std::shared_ptr<const Node> node_;
};

}  // namespace vyn
