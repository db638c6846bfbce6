/*
 * Parses a JSON text into a tree of nodes held in one arena. The text is first copied into the
 * arena with broken UTF-8 repaired; a single forward walk over that copy then builds the nodes.
 * Keys and texts without escapes are views into the copy, so the tree can be used only while its
 * arena lives. The syntax is wider than standard JSON: bare words are accepted as keys and as
 * texts. The first error ends the parse and carries a byte offset.
 */
#include "json/JsonDocument.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "json/JsonNumber.hpp"

namespace vyn {
namespace {

// The value zero has to stay with "other": the table starts out zeroed, and makeClasses fills in
// just the two remaining classes.
enum CharClass : std::uint8_t { other = 0, space = 1, delimiter = 2 };

// White space ends a token and is skipped between tokens; delimiters end a bare token and are tokens
// themselves.
constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\n', '\r'}) {
        classes[static_cast<unsigned char>(c)] = space;
    }
    for (const char c : {',', ':', '[', ']', '{', '}', '"'}) {
        classes[static_cast<unsigned char>(c)] = delimiter;
    }
    return classes;
}
constexpr std::array<std::uint8_t, 256> charClasses = makeClasses();

std::uint8_t classOf(char c) {
    // The cast matters for bytes from 0x80 up, which are negative where char is signed and would
    // index in front of the table.
    return charClasses[static_cast<unsigned char>(c)];
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Writes one to four bytes and returns the position after them; the caller provides the room.
// U+20AC becomes E2 82 AC. Surrogates are not filtered here, so callers replace them beforehand.
char* appendUtf8(char* out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

constexpr std::uint32_t replacementCharacter = 0xFFFD;

// The length of the UTF-8 sequence at `at`: the whole sequence when it is well formed, else its maximal
// subpart (the bytes that could still have begun a sequence, at least one), which one U+FFFD replaces.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at, bool& wellFormed) {
    // For E2 82 followed by "A" the lead byte asks for three bytes, 82 fits and "A" does not. The
    // result is 2 and not well formed, so a single U+FFFD stands for both bytes and "A" is read
    // afresh.
    const auto lead = static_cast<unsigned char>(text[at]);
    wellFormed = true;
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;    // no overlong forms
        high = lead == 0xED ? 0x9F : high;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;  // nothing beyond U+10FFFF
    } else {
        // These are stray continuation bytes, C0 and C1, which could only begin overlong forms,
        // and F5 and above, which would lie beyond Unicode. Each is replaced singly.
        wellFormed = false;
        return 1;
    }
    std::size_t taken = 1;
    while (taken < length && at + taken < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + taken]);
        if (next < low || next > high) {
            break;
        }
        // Only the second byte has a narrowed range; any later ones may be anything from 80 to BF.
        low = 0x80;
        high = 0xBF;
        ++taken;
    }
    // A sequence cut off by the end of the text also arrives here with too few bytes, and so
    // counts as ill formed.
    wellFormed = taken == length;
    return taken;
}

bool isWellFormedUtf8(std::string_view text) {
    bool wellFormed = true;
    for (std::size_t at = 0; at < text.size() && wellFormed;) {
        at += utf8SequenceAt(text, at, wellFormed);
    }
    return wellFormed;
}

// A copy of `text` in the arena, each ill-formed UTF-8 sequence replaced by U+FFFD. The bytes replaced are
// never structural characters of JSON, so the document reads the same, with valid texts.
std::string_view copyAsUtf8(std::string_view text, std::pmr::memory_resource& arena) {
    if (isWellFormedUtf8(text)) {
        // The extra byte keeps the request above zero for an empty text. The copy is not
        // null-terminated; its length is in the view.
        char* copy = static_cast<char*>(arena.allocate(text.size() + 1, 1));
        if (!text.empty()) {
            std::memcpy(copy, text.data(), text.size());
        }
        return {copy, text.size()};
    }
    // A replacement takes three bytes for at least one byte replaced.
    char* const copy = static_cast<char*>(arena.allocate(3 * text.size() + 1, 1));
    // The worst case is a run of single bad bytes: ED A0 80, a surrogate written as UTF-8, counts
    // as three sequences and grows from three bytes to nine.
    char* out = copy;
    for (std::size_t at = 0; at < text.size();) {
        bool wellFormed = true;
        const std::size_t length = utf8SequenceAt(text, at, wellFormed);
        if (wellFormed) {
            std::memcpy(out, text.data() + at, length);
            out += length;
        } else {
            out = appendUtf8(out, replacementCharacter);
        }
        at += length;
    }
    return {copy, static_cast<std::size_t>(out - copy)};
}

}  // namespace

// Builds the nodes of one document into its arena. Containers are parsed with an explicit stack: the members
// of every open container wait in `pending_` and move into one arena block when the container closes.
class JsonParser {
public:
    // Both references must outlive the nodes, which keep views into the text and pointers into the
    // arena. A parser serves a single parse, as nothing resets its position or stacks.
    JsonParser(std::string_view text, std::pmr::memory_resource& arena) : text_(text), arena_(arena) {}

    bool parse(JsonValue& root);
    JsonError takeError() { return std::move(error_); }

private:
    struct Frame {
        bool isObject;
        // An index rather than a pointer, because pending_ may move its storage as it grows.
        std::size_t firstPending;
        std::string_view key;  // the key this container sits under in its parent object
    };

    bool fail(const char* message);
    void skipSpace();
    bool atEnd() const { return at_ >= text_.size(); }
    bool parseKey(std::string_view& key);
    bool parseScalar(JsonValue& value);
    bool parseQuoted(std::string_view& text);
    bool decodeEscapes(std::size_t begin, std::size_t end, std::string_view& text);
    bool readHex4(std::size_t at, std::uint32_t& value) const;
    std::string_view bareToken();
    JsonValue closeContainer(const Frame& frame);

    std::string_view text_;
    std::pmr::memory_resource& arena_;
    std::size_t at_ = 0;
    std::vector<Frame> frames_;
    std::vector<JsonMember> pending_;
    JsonError error_;
};

// The offset is taken from at_, so a caller that has read ahead sets at_ back to the offending
// character first. It counts bytes of the repaired copy, which can differ from the caller's text
// once a replacement has been made before it.
bool JsonParser::fail(const char* message) {
    std::string text(message);
    text += " (offset ";
    text += std::to_string(at_);
    text += ')';
    error_.message = std::move(text);
    return false;
}

void JsonParser::skipSpace() {
    while (at_ < text_.size() && classOf(text_[at_]) == space) {
        ++at_;
    }
}

// The result is empty when a delimiter or the end comes first, which callers report as a missing
// key or value. A quote ends the token, but a backslash is an ordinary character here and is not
// decoded.
std::string_view JsonParser::bareToken() {
    const std::size_t begin = at_;
    while (at_ < text_.size() && classOf(text_[at_]) == other) {
        ++at_;
    }
    return text_.substr(begin, at_ - begin);
}

bool JsonParser::parseKey(std::string_view& key) {
    skipSpace();
    if (atEnd()) {
        return fail("unexpected end of text, expected a key");
    }
    if (text_[at_] == '"') {
        if (!parseQuoted(key)) {
            return false;
        }
    } else {
        // In {a:1} this reads the key a. An empty key is accepted in quotes but not bare, where it
        // means that the key is missing.
        key = bareToken();
        if (key.empty()) {
            return fail("expected a key");
        }
    }
    skipSpace();
    if (atEnd() || text_[at_] != ':') {
        return fail("expected ':' after a key");
    }
    ++at_;
    return true;
}

// The caller has skipped white space and made sure that a character is left, so text_[at_] can be
// read at once.
bool JsonParser::parseScalar(JsonValue& value) {
    if (text_[at_] == '"') {
        std::string_view text;
        if (!parseQuoted(text)) {
            return false;
        }
        value = JsonValue::scalar(JsonType::string, text, true);
        return true;
    }
    const std::string_view token = bareToken();
    if (token.empty()) {
        return fail("expected a value");
    }
    // A bare token that fits none of the cases below remains a string, as the word abc does.
    // Testing the first character saves most words the full number check.
    JsonType type = JsonType::string;
    if (token == "true" || token == "false") {
        type = JsonType::boolean;
    } else if (token == "null") {
        type = JsonType::null;
    } else if ((token[0] == '-' || (token[0] >= '0' && token[0] <= '9')) && JsonNumber::isNumber(token)) {
        type = JsonType::number;
    }
    value = JsonValue::scalar(type, token, false);
    return true;
}

bool JsonParser::parseQuoted(std::string_view& text) {
    // On entry at_ is on the opening quote. Keeping the position after it allows both the view and
    // the reset on failure.
    const std::size_t begin = ++at_;
    bool escaped = false;
    while (true) {
        // Most strings hold no escape: find the closing quote and view the text in place.
        const char* data = text_.data();
        const std::size_t size = text_.size();
        while (at_ < size && data[at_] != '"' && data[at_] != '\\') {
            ++at_;
        }
        // The step over an escape can move past the end when the text stops after a backslash,
        // hence ">=" here. The error then points at the opening quote, not at the end of the text.
        if (at_ >= size) {
            at_ = begin - 1;
            return fail("unterminated string");
        }
        if (data[at_] == '"') {
            break;
        }
        escaped = true;
        at_ += 2;  // the backslash and the character it escapes; both are checked when decoding
    }
    // From here at_ is behind the closing quote, so decodeEscapes touches it only to report an
    // error.
    const std::size_t end = at_++;
    if (!escaped) {
        text = text_.substr(begin, end - begin);
        return true;
    }
    return decodeEscapes(begin, end, text);
}

bool JsonParser::readHex4(std::size_t at, std::uint32_t& value) const {
    // This bound is the end of the whole text; staying inside the current string is up to the
    // caller. On failure the value may be partly filled and must not be used.
    if (at + 4 > text_.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = hexValue(text_[at + i]);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Decoded text is never longer than its escaped form, so one block of the raw length holds it.
bool JsonParser::decodeEscapes(std::size_t begin, std::size_t end, std::string_view& text) {
    char* const buffer = static_cast<char*>(arena_.allocate(end - begin, 1));
    char* out = buffer;
    std::size_t at = begin;
    while (at < end) {
        const char c = text_[at];
        if (c != '\\') {
            *out++ = c;
            ++at;
            continue;
        }
        // There is a character after the backslash before the end, because parseQuoted stepped
        // over escapes in pairs and found the closing quote behind them.
        const char kind = text_[at + 1];
        at += 2;
        switch (kind) {
            case '"':
                *out++ = '"';
                break;
            case '\\':
                *out++ = '\\';
                break;
            case '/':
                *out++ = '/';
                break;
            case 'b':
                *out++ = '\b';
                break;
            case 'f':
                *out++ = '\f';
                break;
            case 'n':
                *out++ = '\n';
                break;
            case 'r':
                *out++ = '\r';
                break;
            case 't':
                *out++ = '\t';
                break;
            case 'u': {
                std::uint32_t unit = 0;
                if (at + 4 > end || !readHex4(at, unit)) {
                    // Back to the backslash, so that the reported offset is where the escape
                    // begins.
                    at_ = at - 2;
                    return fail("invalid \\u escape");
                }
                at += 4;
                std::uint32_t codePoint = unit;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (at + 6 <= end && text_[at] == '\\' && text_[at + 1] == 'u' && readHex4(at + 2, low) &&
                        low >= 0xDC00 && low <= 0xDFFF) {
                        codePoint = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                        at += 6;
                    } else {
                        codePoint = replacementCharacter;
                    }
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    // A low half that gets here had no high half directly in front of it.
                    codePoint = replacementCharacter;
                }
                out = appendUtf8(out, codePoint);
                break;
            }
            default:
                at_ = at - 2;
                return fail("invalid escape");
        }
    }
    text = std::string_view(buffer, static_cast<std::size_t>(out - buffer));
    return true;
}

JsonValue JsonParser::closeContainer(const Frame& frame) {
    // Inner containers have already moved their members out, so everything from firstPending to
    // the end belongs to this one.
    const std::size_t count = pending_.size() - frame.firstPending;
    const JsonMember* first = pending_.data() + frame.firstPending;
    JsonValue container;
    if (frame.isObject) {
        JsonMember* members = nullptr;
        if (count > 0) {
            members =
                static_cast<JsonMember*>(arena_.allocate(count * sizeof(JsonMember), alignof(JsonMember)));
            // Arena memory is raw, so the members are constructed in it rather than assigned.
            std::uninitialized_copy_n(first, count, members);
        }
        container = JsonValue::object(members, static_cast<std::uint32_t>(count));
    } else {
        JsonValue* elements = nullptr;
        if (count > 0) {
            elements =
                static_cast<JsonValue*>(arena_.allocate(count * sizeof(JsonValue), alignof(JsonValue)));
            for (std::size_t i = 0; i < count; ++i) {
                // Array elements wait in pending_ with whatever key was current at the time; it
                // means nothing and is dropped here.
                std::construct_at(elements + i, first[i].value);
            }
        }
        container = JsonValue::array(elements, static_cast<std::uint32_t>(count));
    }
    // Has to come after the copying, since "first" points into pending_. The members of the
    // enclosing containers stay in place below.
    pending_.resize(frame.firstPending);
    return container;
}

bool JsonParser::parse(JsonValue& root) {
    // Containers store their counts in 32 bits. A member takes at least one byte of text, so this
    // limit keeps the casts in closeContainer from cutting a count.
    if (text_.size() >= std::numeric_limits<std::uint32_t>::max()) {
        return fail("text too large");
    }
    skipSpace();
    if (atEnd()) {
        return fail("empty text");
    }
    std::string_view key;  // the key of the value about to be read, inside an object
    while (true) {
        // Pass 1: read one value, or open a container and go on with its first member.
        skipSpace();
        if (atEnd()) {
            return fail("unexpected end of text, expected a value");
        }
        JsonValue value;
        const char c = text_[at_];
        if (c == '{' || c == '[') {
            ++at_;
            const bool isObject = c == '{';
            // The key is saved because members of the new container will overwrite it; it is
            // needed again when the finished container is placed in its parent.
            frames_.push_back({isObject, pending_.size(), key});
            skipSpace();
            // The one place where a closing bracket may stand instead of a member. After a comma a
            // member is required, so [1,] fails with "expected a value" and {a:1,} with "expected
            // a key".
            if (!atEnd() && text_[at_] == (isObject ? '}' : ']')) {
                ++at_;
                key = frames_.back().key;
                value = closeContainer(frames_.back());
                frames_.pop_back();
            } else {
                if (isObject && !parseKey(key)) {
                    return false;
                }
                // The container stays open, and the next turn reads its first member, which may be
                // a container in turn. Depth therefore uses heap memory in frames_, not the call
                // stack.
                continue;
            }
        } else if (!parseScalar(value)) {
            return false;
        }

        // Pass 2: place the value, then close every container that ends right after it.
        while (true) {
            // In {"a":[1,2]}, pending_ holds 1 and 2 when "]" is reached. They move into an array,
            // the key is "a" again, and the next turn places the array as a member of the object.
            // Then "}" closes the object, no frame is left, and the object is the root.
            if (frames_.empty()) {
                root = value;
                skipSpace();
                return atEnd() || fail("unexpected text after the root value");
            }
            pending_.push_back({key, value});
            skipSpace();
            if (atEnd()) {
                return fail("unexpected end of text inside a container");
            }
            const Frame& frame = frames_.back();
            const char next = text_[at_];
            if (next == ',') {
                ++at_;
                if (frame.isObject && !parseKey(key)) {
                    return false;
                }
                break;
            }
            if (next != (frame.isObject ? '}' : ']')) {
                return fail(frame.isObject ? "expected ',' or '}'" : "expected ',' or ']'");
            }
            ++at_;
            // The key and the container must be taken before the pop, because "frame" refers to
            // the top entry of frames_.
            key = frame.key;
            value = closeContainer(frame);
            frames_.pop_back();
        }
    }
}

JsonResult<JsonDocument> JsonDocument::parse(std::string_view text) {
    JsonDocument document;
    // Nodes take about as many bytes as the text they come from; start with room for both.
    document.arena_ = std::make_unique<std::pmr::monotonic_buffer_resource>(2 * text.size() + 256);
    // The repaired copy goes into the arena before any node and lives as long as the nodes that
    // view it. The arena is held by pointer, so moving the document leaves their addresses as they
    // are. A text of 1000 bytes starts with a block of 2256, and the arena takes more when that
    // runs out.
    JsonParser parser(copyAsUtf8(text, *document.arena_), *document.arena_);
    if (!parser.parse(document.root_)) {
        // The document and its arena are dropped here; the error remains usable because it owns
        // its message.
        return parser.takeError();
    }
    return document;
}

}  // namespace vyn
