/*
 * Photographs the window's screens into numbered PNG files and composes them into one index
 * picture. visit runs each stop's reach and then capture, and a stop that fails at either goes to
 * skipped_. capture adds to names_ and files_ together, so the two stay in step. writeIndex works
 * from the files on disk, not from the window, so it belongs after the last capture.
 */
#include "ScreenTour.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <utility>

#include "dispatch/RunLoop.hpp"

namespace vyn {
namespace {

constexpr double kIndexScale = 0.25;
constexpr int kIndexColumns = 6;
constexpr int kGap = 16;
constexpr int kCaption = 28;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Pads to two digits so that the files sort by name in the order taken: 1 and "home" give
// "01-home.png".
std::string numbered(std::size_t index, const std::string& name) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02zu-", index);
    return prefix + name + ".png";
}

// Width and height from a PNG's header (the IHDR chunk right after the signature).
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file) {
    std::ifstream png(file, std::ios::binary);
    unsigned char header[24];
    if (!png.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[12] != 'I') {
        return std::nullopt;
    }
    // PNG stores its numbers with the highest byte first: 0, 0, 4, 176 is 4 * 256 + 176 = 1200.
    const auto bigEndian = [&](int at) {
        return static_cast<int>(header[at]) << 24 | header[at + 1] << 16 | header[at + 2] << 8 |
               header[at + 3];
    };
    return std::pair{bigEndian(16), bigEndian(20)};
}

}  // namespace

ScreenTour::ScreenTour(std::shared_ptr<UIWindow> window, std::filesystem::path folder)
    : window_(std::move(window)), folder_(std::move(folder)) {}

bool ScreenTour::capture(const std::string& name) {
    // Pushes, presentations and their animations end before the picture is taken.
    RunLoop::main().runFor(std::chrono::seconds(1), std::chrono::seconds(30));
    // Numbered from the pictures already taken, so a failed snapshot leaves no gap: the next one
    // uses the same number.
    auto file = folder_ / numbered(names_.size() + 1, name);
    if (!window_->snapshot(file)) {
        return false;
    }
    names_.push_back(name);
    files_.push_back(std::move(file));
    return true;
}

void ScreenTour::visit(const std::vector<Stop>& stops) {
    for (const auto& stop : stops) {
        if (!stop.reach() || !capture(stop.name)) {
            skipped_.push_back(stop.name);
        }
    }
}

bool ScreenTour::writeIndex() const {
    // One screen at a time is held in memory: the cells are sized from the files' headers first.
    int cellWidth = 0;
    int cellHeight = 0;
    for (const auto& file : files_) {
        const auto size = pngSize(file);
        if (!size) {
            return false;
        }
        // Every cell gets the largest scaled width and height, so screens of different sizes share
        // one grid. A width of 1170 scales to 292.
        cellWidth = std::max(cellWidth, static_cast<int>(size->first * kIndexScale));
        cellHeight = std::max(cellHeight, static_cast<int>(size->second * kIndexScale));
    }
    // At least one cell, so an empty tour still gives a valid picture: 32 by 60 pixels of
    // background.
    const int count = std::max<int>(1, static_cast<int>(files_.size()));
    const int columns = std::min(count, kIndexColumns);
    // Rounds up: 7 pictures need (7 + 5) / 6 = 2 rows.
    const int rows = (count + kIndexColumns - 1) / kIndexColumns;
    Surface index(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kGap + columns * (cellWidth + kGap),
                                             kGap + rows * (cellHeight + kCaption + kGap)),
                  &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(index.get()), &cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.93, 0.93, 0.95);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), 13);
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const Surface shot(cairo_image_surface_create_from_png(files_[i].c_str()), &cairo_surface_destroy);
        if (cairo_surface_status(shot.get()) != CAIRO_STATUS_SUCCESS) {
            return false;
        }
        // Picture 7, counted from 0, lands in column 1 of row 1.
        const double x = kGap + static_cast<double>(static_cast<int>(i) % kIndexColumns) * (cellWidth + kGap);
        const double y =
            kGap + static_cast<double>(static_cast<int>(i) / kIndexColumns) * (cellHeight + kCaption + kGap);
        cairo_save(cr.get());
        cairo_translate(cr.get(), x, y);
        cairo_scale(cr.get(), kIndexScale, kIndexScale);
        // Set after the translation and the scale, because cairo ties a source to the coordinates
        // in force when it is set.
        cairo_set_source_surface(cr.get(), shot.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_paint(cr.get());
        // Back to the index's own coordinates for the caption; it also drops the screenshot as
        // source, so its memory can go at the end of the pass.
        cairo_restore(cr.get());
        cairo_set_source_rgb(cr.get(), 0.2, 0.2, 0.25);
        // The text's baseline, inside the 28 pixels kept for the caption under each cell.
        cairo_move_to(cr.get(), x, y + cellHeight + 18);
        const auto caption = files_[i].stem().string();
        cairo_show_text(cr.get(), caption.c_str());
    }
    return cairo_surface_write_to_png(index.get(), (folder_ / "index.png").c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace vyn
