/*
 * Writes phase lines to one stream and, between them, the progress of counted work. advance
 * reduces each count to a percentage and writes only when that has moved far enough for the style,
 * with lastPercent_ as its memory. phase resets that memory, so the next count starts afresh.
 */
#include "Progress.hpp"

#include <algorithm>

namespace vyn {
namespace {

constexpr int kBarWidth = 30;
constexpr int kLineStep = 10;

}  // namespace

void Progress::phase(const std::string& line) {
    endBar();
    lastPercent_ = -1;
    out_ << line << '\n' << std::flush;
}

void Progress::advance(const std::string& label, std::size_t done, std::size_t total) {
    if (style_ == Style::quiet || total == 0) {
        return;
    }
    const int percent = static_cast<int>(std::min<std::size_t>(done, total) * 100 / total);
    if (style_ == Style::lines) {
        // Going from 19 to 47 percent prints one line, "40%". The test for a negative value lets
        // the first call print, because -1 / 10 is 0 in integer division.
        if (percent / kLineStep > lastPercent_ / kLineStep || lastPercent_ < 0) {
            out_ << label << ": " << percent / kLineStep * kLineStep << "% (" << done << '/' << total << ")\n"
                 << std::flush;
            lastPercent_ = percent;
        }
        return;
    }
    if (percent != lastPercent_) {
        drawBar(label, done, total, percent);
    }
}

void Progress::drawBar(const std::string& label, std::size_t done, std::size_t total, int percent) {
    lastPercent_ = percent;
    // 50 percent fills 15 of the 30 cells.
    const int filled = percent * kBarWidth / 100;
    out_ << '\r' << label << " [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << percent << "% (" << done
         << '/' << total << ')' << std::flush;
    barShown_ = true;
}

void Progress::endBar() {
    if (barShown_) {
        out_ << "\r\033[K";
        barShown_ = false;
    }
}

}  // namespace vyn
