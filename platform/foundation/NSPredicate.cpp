#include "foundation/NSPredicate.hpp"

#include <unicode/uregex.h>

#include "foundation/Utf16.hpp"

namespace vyn {

struct NSPredicate::Node {
    enum class Kind { matches, all, any };

    Kind kind = Kind::matches;
    // The compiled pattern (null when it did not compile). Never matched against directly: each evaluation
    // works on its own clone, so evaluations on several threads do not share matcher state.
    std::shared_ptr<URegularExpression> pattern;
    std::vector<NSPredicate> subpredicates;
};

namespace {

struct Deadline {
    std::chrono::steady_clock::time_point at;
};

// ICU calls this every few thousand steps of a match; false stops the match.
UBool U_CALLCONV keepMatching(const void* context, int32_t /*steps*/) {
    const auto* deadline = static_cast<const Deadline*>(context);
    return std::chrono::steady_clock::now() < deadline->at;
}

bool fullMatch(URegularExpression* compiled, std::string_view text) {
    if (compiled == nullptr || !Utf16::isValidUtf8(text)) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalURegularExpressionPointer matcher(uregex_clone(compiled, &status));
    if (U_FAILURE(status)) {
        return false;
    }
    const std::u16string text16 = Utf16::fromUtf8(text);
    uregex_setText(matcher.getAlias(), text16.data(), static_cast<int32_t>(text16.size()), &status);
    Deadline deadline{std::chrono::steady_clock::now() + NSPredicate::kRegexTimeLimit};
    uregex_setMatchCallback(matcher.getAlias(), keepMatching, &deadline, &status);
    const UBool matched = uregex_matches(matcher.getAlias(), 0, &status);
    // A match stopped by the deadline (or by ICU's stack limit) reports a failure status: no match.
    return U_SUCCESS(status) && matched;
}

}  // namespace

NSPredicate NSPredicate::matches(std::string_view pattern) {
    auto node = std::make_shared<Node>();
    if (Utf16::isValidUtf8(pattern)) {
        // ICU refuses an empty pattern; as a regular expression it matches only the empty text.
        const std::u16string pattern16 = pattern.empty() ? u"(?:)" : Utf16::fromUtf8(pattern);
        UErrorCode status = U_ZERO_ERROR;
        URegularExpression* compiled =
            uregex_open(pattern16.data(), static_cast<int32_t>(pattern16.size()), 0, nullptr, &status);
        if (U_SUCCESS(status)) {
            node->pattern.reset(compiled, uregex_close);
        } else if (compiled != nullptr) {
            uregex_close(compiled);
        }
    }
    return NSPredicate(std::move(node));
}

NSPredicate NSPredicate::andPredicate(std::vector<NSPredicate> subpredicates) {
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::all;
    node->subpredicates = std::move(subpredicates);
    return NSPredicate(std::move(node));
}

NSPredicate NSPredicate::orPredicate(std::vector<NSPredicate> subpredicates) {
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::any;
    node->subpredicates = std::move(subpredicates);
    return NSPredicate(std::move(node));
}

bool NSPredicate::evaluate(std::string_view text) const {
    switch (node_->kind) {
        case Node::Kind::matches:
            return fullMatch(node_->pattern.get(), text);
        case Node::Kind::all:
            for (const auto& predicate : node_->subpredicates) {
                if (!predicate.evaluate(text)) {
                    return false;
                }
            }
            return true;
        case Node::Kind::any:
            for (const auto& predicate : node_->subpredicates) {
                if (predicate.evaluate(text)) {
                    return true;
                }
            }
            return false;
    }
    return false;
}

}  // namespace vyn
