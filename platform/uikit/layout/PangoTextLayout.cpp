#include "uikit/layout/PangoTextLayout.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "log/Logger.hpp"
#include "uikit/NSParagraphStyle.hpp"
#include "uikit/NSUnderlineStyle.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/layout/TextLayoutCache.hpp"

namespace vyn {

namespace {

using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// The font map text is laid out with: fontconfig's fonts plus the faces the application registered, with
// hinting off so that sizes do not depend on the pixel grid they are drawn on.
class FontCatalog {
public:
    static FontCatalog& shared() {
        static FontCatalog catalog;
        return catalog;
    }

    PangoContext* context() const { return context_; }
    // Changes whenever a face joins the fonts text is set in.
    std::uint64_t generation() const { return generation_; }

    // The face of `font` at its size; the system sans face for a font without one.
    FontDescription describe(const UIFont& font) {
        FontDescription description(pango_font_description_copy(faceOf(font)), pango_font_description_free);
        pango_font_description_set_absolute_size(description.get(), font.pointSize() * PANGO_SCALE);
        return description;
    }

    ~FontCatalog() {
        faces_.clear();
        releaseFonts();
        pango_font_description_free(fallback_);
    }
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

private:
    FontCatalog() {
        load();
        fallback_ = pango_font_description_from_string("Sans");
    }

    // A configuration with the system's fonts and every face added so far, and a font map and context over
    // it. A face joins through a new set of all three, never by changing the ones in use: Pango matches fonts
    // on worker threads that keep reading the map and configuration they started with, and a change under
    // them
    // (`pango_fc_font_map_config_changed`) frees tables those threads are still reading.
    void load() {
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (config != nullptr) {
            for (const auto& path : added_) {
                FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
            }
            // Ours is the configuration Pango and Cairo fall back on too, so that fontconfig never loads a
            // default one of its own beside it.
            FcConfigSetCurrent(config);
        }
        PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (map == nullptr) {
            map = pango_cairo_font_map_new();
        }
        if (PANGO_IS_FC_FONT_MAP(map) && config != nullptr) {
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        }
        PangoContext* context = pango_font_map_create_context(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        // Layouts and workers that still use the earlier set hold references of their own to it.
        releaseFonts();
        config_ = config;
        map_ = map;
        context_ = context;
    }

    void releaseFonts() {
        if (context_ != nullptr) {
            g_object_unref(context_);
        }
        if (map_ != nullptr) {
            g_object_unref(map_);
        }
        if (config_ != nullptr) {
            FcConfigDestroy(config_);
        }
    }

    const PangoFontDescription* faceOf(const UIFont& font) {
        if (auto found = faces_.find(font.fontName()); found != faces_.end()) {
            return found->second.get();
        }
        const PangoFontDescription* face = fallback_;
        if (const auto& cgFont = font.face()) {
            if (auto path = fileOf(*cgFont)) {
                if (!font.isSystemFont() && added_.insert(path->string()).second) {
                    load();
                    ++generation_;
                }
                int count = 0;
                if (FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path->c_str()), 0,
                                                         nullptr, &count)) {
                    face = pango_fc_font_description_from_pattern(pattern, FALSE);
                    FcPatternDestroy(pattern);
                }
            }
        }
        if (face == fallback_) {
            Logger::w("Text: no face for the font '" + font.fontName() + "'; the system sans font stands in");
            face = pango_font_description_copy(fallback_);
        }
        return faces_
            .emplace(font.fontName(),
                     FontDescription(const_cast<PangoFontDescription*>(face), pango_font_description_free))
            .first->second.get();
    }

    // A registered face read from memory gets a file of its own, as fontconfig only reads files.
    static std::optional<std::filesystem::path> fileOf(const CGFont& font) {
        if (font.sourcePath()) {
            return font.sourcePath();
        }
        std::error_code error;
        const auto folder =
            std::filesystem::temp_directory_path(error) / ("vyn-fonts-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder, error);
        std::string name = font.postScriptName();
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
        const auto path = folder / (name + ".ttf");
        std::ofstream out(path, std::ios::binary);
        const auto bytes = font.bytes();
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            return std::nullopt;
        }
        return path;
    }

    FcConfig* config_ = nullptr;
    PangoFontMap* map_ = nullptr;
    PangoContext* context_ = nullptr;
    PangoFontDescription* fallback_ = nullptr;
    std::map<std::string, FontDescription> faces_;
    std::set<std::string> added_;
    std::uint64_t generation_ = 0;
};

// Byte offsets in the UTF-8 form of each UTF-16 unit, plus the end.
std::vector<unsigned> utf8Offsets(const std::u16string& units) {
    std::vector<unsigned> offsets(units.size() + 1, 0);
    unsigned at = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        offsets[i] = at;
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size()) {
            offsets[++i] = at;
            at += 4;
        } else {
            at += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        }
    }
    offsets[units.size()] = at;
    return offsets;
}

guint16 channel(CGFloat value) {
    return static_cast<guint16>(std::clamp(value, 0.0, 1.0) * 65535);
}

void insert(PangoAttrList* list, PangoAttribute* attribute, unsigned start, unsigned end) {
    attribute->start_index = start;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
}

std::optional<double> number(const AnyValue& value) {
    if (auto n = value.numberValue()) {
        return n;
    }
    if (const auto* style = value.get<NSUnderlineStyle>()) {
        return static_cast<double>(*style);
    }
    return std::nullopt;
}

PangoUnderline underlineOf(double style) {
    const auto bits = static_cast<std::int64_t>(style);
    if (bits == 0) {
        return PANGO_UNDERLINE_NONE;
    }
    if ((bits & 0xf) == static_cast<std::int64_t>(NSUnderlineStyle::doubleLine)) {
        return PANGO_UNDERLINE_DOUBLE;
    }
    return PANGO_UNDERLINE_SINGLE;
}

PangoAlignment alignmentOf(NSTextAlignment alignment) {
    switch (alignment) {
        case NSTextAlignment::center:
            return PANGO_ALIGN_CENTER;
        case NSTextAlignment::right:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

// Left and right are the sides the platform means whatever the text's direction; Pango mirrors them for a
// right-to-left paragraph, so they are handed to it mirrored for one (told by the first line).
PangoAlignment visualAlignment(PangoLayout* layout, NSTextAlignment alignment) {
    const PangoAlignment pango = alignmentOf(alignment);
    if (alignment != NSTextAlignment::left && alignment != NSTextAlignment::right) {
        return pango;
    }
    const PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
    if (first == nullptr || first->resolved_dir != PANGO_DIRECTION_RTL) {
        return pango;
    }
    return pango == PANGO_ALIGN_LEFT ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

// The kern of a stretch of text, in Pango units, by UTF-8 offsets.
struct KernRange {
    unsigned start;
    unsigned end;
    int kern;
};

// The kern of the character at the UTF-8 offset `at`.
int kernAt(const std::vector<KernRange>& ranges, unsigned at) {
    for (const KernRange& range : ranges) {
        if (range.start <= at && at < range.end) {
            return range.kern;
        }
    }
    return 0;
}

// Pango spaces each letter by half its kern on either side (the left half rounded to whole points when the
// kern is whole), and trims a line's outer halves: the left one of its first character and the right one
// of its last. Breaking lines it counts them, so a line takes that room back.
int kernTrimmedOffLine(const std::vector<KernRange>& ranges, unsigned start, unsigned end) {
    const auto leftHalf = [](int kern) {
        return (kern & (PANGO_SCALE - 1)) == 0 ? PANGO_UNITS_ROUND(kern / 2) : kern / 2;
    };
    const int first = kernAt(ranges, start);
    const int last = end > 0 ? kernAt(ranges, end - 1) : 0;
    return leftHalf(first) + last - leftHalf(last);
}

// What laying text out notes beside Pango's attributes.
struct RunNotes {
    std::vector<KernRange> kerns;
    std::vector<PangoTextLayout::PatternedUnderline> underlines;
};

constexpr std::int64_t kUnderlinePatternBits = 0x0f00;

std::optional<CGColor> colorOf(const NSAttributedString::Run& run, const std::string& key) {
    if (auto found = run.attributes.find(key); found != run.attributes.end()) {
        if (const auto* color = found->second.get<UIColor>()) {
            return color->cgColor();
        }
    }
    return std::nullopt;
}

// A patterned underline is left to `drawPatternedUnderlines`; Pango gets "none" over its range all the
// same, so that its characters lie in runs of their own.
void applyUnderline(PangoAttrList* list, const NSAttributedString::Run& run, double style, unsigned start,
                    unsigned end, RunNotes& notes) {
    const auto bits = static_cast<std::int64_t>(style);
    if ((bits & kUnderlinePatternBits) == 0 || (bits & 0xf) == 0) {
        insert(list, pango_attr_underline_new(underlineOf(style)), start, end);
        return;
    }
    insert(list, pango_attr_underline_new(PANGO_UNDERLINE_NONE), start, end);
    auto color = colorOf(run, NSAttributedString::Keys::underlineColor);
    notes.underlines.push_back({start, end, bits & kUnderlinePatternBits,
                                color ? color : colorOf(run, NSAttributedString::Keys::foregroundColor)});
}

void applyRunAttributes(PangoAttrList* list, const NSAttributedString::Run& run,
                        const std::vector<unsigned>& offsets, RunNotes& notes) {
    using Keys = NSAttributedString::Keys;
    const unsigned start = offsets[run.range.location];
    const unsigned end = offsets[run.range.maxRange()];
    for (const auto& [key, value] : run.attributes) {
        if (key == Keys::font) {
            if (const auto* font = value.get<UIFont>()) {
                insert(list, pango_attr_font_desc_new(FontCatalog::shared().describe(*font).get()), start,
                       end);
            }
        } else if (key == Keys::foregroundColor) {
            if (const auto* color = value.get<UIColor>()) {
                const CGColor c = color->cgColor();
                insert(list, pango_attr_foreground_new(channel(c.red), channel(c.green), channel(c.blue)),
                       start, end);
                insert(list, pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(c.alpha))), start,
                       end);
            }
        } else if (key == Keys::kern) {
            if (auto kern = value.numberValue()) {
                const int spacing = static_cast<int>(*kern * PANGO_SCALE);
                insert(list, pango_attr_letter_spacing_new(spacing), start, end);
                notes.kerns.push_back({start, end, spacing});
            }
        } else if (key == Keys::underlineStyle) {
            if (auto style = number(value)) {
                applyUnderline(list, run, *style, start, end, notes);
            }
        } else if (key == Keys::underlineColor) {
            if (const auto* color = value.get<UIColor>()) {
                const CGColor c = color->cgColor();
                insert(list,
                       pango_attr_underline_color_new(channel(c.red), channel(c.green), channel(c.blue)),
                       start, end);
            }
        } else if (key == Keys::strikethroughStyle) {
            if (auto style = number(value)) {
                insert(list, pango_attr_strikethrough_new(*style != 0), start, end);
            }
        } else if (key == Keys::baselineOffset) {
            if (auto offset = value.numberValue()) {
                insert(list, pango_attr_rise_new(static_cast<int>(*offset * PANGO_SCALE)), start, end);
            }
        }
    }
}

const NSParagraphStyle* paragraphStyleOf(const NSAttributedString& text) {
    for (const auto& run : text.runs()) {
        if (auto found = run.attributes.find(NSAttributedString::Keys::paragraphStyle);
            found != run.attributes.end()) {
            return found->second.get<NSParagraphStyle>();
        }
    }
    return nullptr;
}

CGFloat ceilToPixel(CGFloat value) {
    const CGFloat scale = std::max<CGFloat>(1, UIScreen::main().scale());
    return std::ceil(value * scale - 1e-6) / scale;
}

}  // namespace

PangoTextLayout::PangoTextLayout(const NSAttributedString& text, const UIFont& font, const Options& options)
    : layout_(nullptr, g_object_unref) {
    // The face first: describing a font the catalog has not seen yet can give it a new context.
    const auto description = FontCatalog::shared().describe(font);
    layout_.reset(pango_layout_new(FontCatalog::shared().context()));
    PangoLayout* layout = layout_.get();
    const std::string utf8 = text.string();
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    pango_layout_set_font_description(layout, description.get());

    PangoAttrList* list = pango_attr_list_new();
    offsets_ = utf8Offsets(text.utf16());
    RunNotes notes;
    for (const auto& run : text.runs()) {
        applyRunAttributes(list, run, offsets_, notes);
    }
    patternedUnderlines_ = std::move(notes.underlines);
    NSTextAlignment alignment = options.alignment;
    NSLineBreakMode lineBreak = options.lineBreakMode;
    if (const NSParagraphStyle* style = paragraphStyleOf(text)) {
        alignment = style->alignment != NSTextAlignment::natural ? style->alignment : alignment;
        lineBreak = style->lineBreakMode;
        pango_layout_set_spacing(layout, static_cast<int>(style->lineSpacing * PANGO_SCALE));
        if (style->lineHeightMultiple > 0) {
            pango_layout_set_line_spacing(layout, static_cast<float>(style->lineHeightMultiple));
        }
        CGFloat lineHeight = style->minimumLineHeight;
        if (style->maximumLineHeight > 0 && (lineHeight == 0 || style->maximumLineHeight < lineHeight)) {
            lineHeight = style->maximumLineHeight;
        }
        if (lineHeight > 0) {
            insert(list, pango_attr_line_height_new_absolute(static_cast<int>(lineHeight * PANGO_SCALE)), 0,
                   static_cast<unsigned>(utf8.size()));
        }
        pango_layout_set_indent(
            layout, static_cast<int>((style->firstLineHeadIndent - style->headIndent) * PANGO_SCALE));
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
    pango_layout_set_alignment(layout, visualAlignment(layout, alignment));
    pango_layout_set_justify(layout, alignment == NSTextAlignment::justified);

    if (options.maxWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(options.maxWidth * PANGO_SCALE));
        pango_layout_set_wrap(
            layout, lineBreak == NSLineBreakMode::byCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
        if (options.numberOfLines > 0 || options.maxHeight > 0) {
            pango_layout_set_height(layout, options.numberOfLines > 0
                                                ? -options.numberOfLines
                                                : static_cast<int>(options.maxHeight * PANGO_SCALE));
            switch (lineBreak) {
                case NSLineBreakMode::byTruncatingHead:
                    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
                    break;
                case NSLineBreakMode::byTruncatingMiddle:
                    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
                    break;
                case NSLineBreakMode::byClipping:
                    break;
                default:
                    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
                    break;
            }
        }
    }

    // The size of the lines shown: hard line breaks count against the limit too.
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    int lines = 0;
    int bottom = 0;
    int widest = 0;
    int left = G_MAXINT;
    int right = 0;
    do {
        if (options.numberOfLines > 0 && lines == options.numberOfLines) {
            break;
        }
        int y0 = 0, y1 = 0;
        pango_layout_iter_get_line_yrange(iter, &y0, &y1);
        if (options.maxHeight > 0 && lines > 0 && y1 > options.maxHeight * PANGO_SCALE) {
            break;
        }
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        // The platform's kern follows every character, the last included; so the line takes the room
        // Pango trims off its ends, and text drawn in the width it measures fits on the lines it was
        // measured on.
        const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        if (line->length > 0) {
            logical.width += kernTrimmedOffLine(notes.kerns, static_cast<unsigned>(line->start_index),
                                                static_cast<unsigned>(line->start_index + line->length));
        }
        widest = std::max(widest, logical.width);
        left = std::min(left, logical.x);
        right = std::max(right, logical.x + logical.width);
        bottom = y1;
        ++lines;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    if (!utf8.empty()) {
        const auto points = [](int units) { return static_cast<CGFloat>(units) / PANGO_SCALE; };
        size_ = {ceilToPixel(points(widest)), ceilToPixel(points(bottom))};
        usedRect_ = CGRect(points(left), 0, ceilToPixel(points(right - left)), size_.height);
    }
}

PangoTextLayout::~PangoTextLayout() = default;

void PangoTextLayout::draw(cairo_t* cr, CGPoint origin) const {
    cairo_save(cr);
    cairo_move_to(cr, origin.x, origin.y);
    pango_cairo_show_layout(cr, layout_.get());
    drawPatternedUnderlines(cr, origin);
    cairo_restore(cr);
}

namespace {

// The platform's underline patterns, in lengths of the line's thickness.
std::vector<double> dashesOf(std::int64_t pattern, double thickness) {
    std::vector<double> lengths;
    switch (pattern) {
        case static_cast<std::int64_t>(NSUnderlineStyle::patternDot):
            lengths = {1, 2};
            break;
        case static_cast<std::int64_t>(NSUnderlineStyle::patternDash):
            lengths = {4, 2};
            break;
        case static_cast<std::int64_t>(NSUnderlineStyle::patternDashDot):
            lengths = {4, 2, 1, 2};
            break;
        default:
            lengths = {4, 2, 1, 2, 1, 2};
            break;
    }
    for (double& length : lengths) {
        length *= thickness;
    }
    return lengths;
}

}  // namespace

// Each run inside a patterned range gets its line under its glyphs, where the run's font puts underlines.
void PangoTextLayout::drawPatternedUnderlines(cairo_t* cr, CGPoint origin) const {
    if (patternedUnderlines_.empty()) {
        return;
    }
    PangoLayoutIter* iter = pango_layout_get_iter(layout_.get());
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (run == nullptr) {
            continue;
        }
        const auto at = static_cast<unsigned>(run->item->offset);
        const auto found = std::find_if(patternedUnderlines_.begin(), patternedUnderlines_.end(),
                                        [at](const auto& u) { return u.start <= at && at < u.end; });
        if (found == patternedUnderlines_.end()) {
            continue;
        }
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter, nullptr, &logical);
        PangoFontMetrics* metrics = pango_font_get_metrics(run->item->analysis.font, nullptr);
        const double thickness =
            std::max(1, pango_font_metrics_get_underline_thickness(metrics)) / double(PANGO_SCALE);
        const double y =
            (pango_layout_iter_get_baseline(iter) - pango_font_metrics_get_underline_position(metrics)) /
                double(PANGO_SCALE) +
            thickness / 2;
        pango_font_metrics_unref(metrics);
        cairo_save(cr);
        if (found->color) {
            cairo_set_source_rgba(cr, found->color->red, found->color->green, found->color->blue,
                                  found->color->alpha);
        }
        const auto dashes = dashesOf(found->pattern, thickness);
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_set_line_width(cr, thickness);
        cairo_move_to(cr, origin.x + logical.x / double(PANGO_SCALE), origin.y + y);
        cairo_rel_line_to(cr, logical.width / double(PANGO_SCALE), 0);
        cairo_stroke(cr);
        cairo_restore(cr);
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
}

std::size_t PangoTextLayout::characterIndex(CGPoint point) const {
    if (offsets_.size() <= 1) {
        return 0;
    }
    // Below the lines shown is on the last of them.
    const CGFloat y = std::clamp<CGFloat>(point.y, 0, std::max<CGFloat>(size_.height - 0.01, 0));
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout_.get(), static_cast<int>(point.x * PANGO_SCALE),
                             static_cast<int>(y * PANGO_SCALE), &index, &trailing);
    const auto unit = std::lower_bound(offsets_.begin(), offsets_.end(), static_cast<unsigned>(index));
    return std::min<std::size_t>(static_cast<std::size_t>(unit - offsets_.begin()), offsets_.size() - 2);
}

std::shared_ptr<const PangoTextLayout> PangoTextLayout::shared(const NSAttributedString& text,
                                                               const UIFont& font, const Options& options) {
    // The catalog first, so that the cache, made after it, lets its layouts go before the fonts close.
    const std::uint64_t generation = FontCatalog::shared().generation();
    return TextLayoutCache::shared().layout(text, font, options, generation);
}

CGSize PangoTextLayout::measure(const NSAttributedString& text, const UIFont& font, CGFloat maxWidth,
                                int numberOfLines) {
    if (text.empty()) {
        return {0, 0};
    }
    Options options;
    options.maxWidth = maxWidth;
    options.numberOfLines = numberOfLines;
    return shared(text, font, options)->size();
}

}  // namespace vyn

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps parts of its configuration and of the fonts added to it for the life of the process;
// they are not leaks of ours, and the leak checker of sanitized builds is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libexpat.so\n";
}
#endif
