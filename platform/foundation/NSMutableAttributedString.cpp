/*
 * Edits attributed text in place along two paths. Attribute changes run through editAttributes,
 * which splits runs at the range's ends, edits the runs between them and merges equal neighbours
 * again, while character changes end in the inherited replace. Range checks come before any
 * change; append needs none, because its range is the empty one at the end of the text.
 */
#include "foundation/NSMutableAttributedString.hpp"

namespace vyn {

template <class Edit>
bool NSMutableAttributedString::editAttributes(NSRange range, Edit edit) {
    if (!contains(range)) {
        return false;
    }
    // Without the split, editing units 2 to 4 of a run that covers 0 to 10 would restyle the whole
    // run.
    auto [first, last] = isolate(range);
    for (std::size_t i = first; i < last; ++i) {
        edit(runs_[i].attributes);
    }
    // Splitting and editing can both leave equal neighbours, which runs() promises not to show.
    coalesce();
    return true;
}

bool NSMutableAttributedString::addAttribute(const Key& key, AnyValue value, NSRange range) {
    return addAttributes({{key, std::move(value)}}, range);
}

bool NSMutableAttributedString::addAttributes(const Attributes& attributes, NSRange range) {
    return editAttributes(range, [&](Attributes& run) {
        for (const auto& [key, value] : attributes) {
            run.insert_or_assign(key, value);
        }
    });
}

bool NSMutableAttributedString::setAttributes(const Attributes& attributes, NSRange range) {
    return editAttributes(range, [&](Attributes& run) { run = attributes; });
}

bool NSMutableAttributedString::removeAttribute(const Key& key, NSRange range) {
    return editAttributes(range, [&](Attributes& run) { run.erase(key); });
}

bool NSMutableAttributedString::replaceCharacters(NSRange range, std::string_view text) {
    if (!contains(range)) {
        return false;
    }
    // New text takes the attributes of the first replaced character, else of the one before, else after.
    std::size_t source = range.length > 0 || range.location == 0 ? range.location : range.location - 1;
    // Inserting at 5 copies from unit 4, and inserting at 0 copies from unit 0. The attributes are
    // copied into the temporary before replace changes the runs they come from.
    replace(range, NSAttributedString(text, attributes(source)));
    return true;
}

bool NSMutableAttributedString::replaceCharacters(NSRange range, const NSAttributedString& text) {
    if (!contains(range)) {
        return false;
    }
    replace(range, text);
    return true;
}

bool NSMutableAttributedString::deleteCharacters(NSRange range) {
    return replaceCharacters(range, NSAttributedString());
}

// An empty range at length() passes contains, so inserting at the very end works; one unit further
// is refused.
bool NSMutableAttributedString::insert(const NSAttributedString& text, std::size_t location) {
    return replaceCharacters(NSRange{location, 0}, text);
}

void NSMutableAttributedString::append(const NSAttributedString& text) {
    replace(NSRange{length(), 0}, text);
}

}  // namespace vyn
