#include "Progress.hpp"

#include <algorithm>

namespace vyn {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

void Progress::phase(const std::string& line) {
    clearBar();
    out_ << line << '\n' << std::flush;
}

void Progress::advance(const std::string& label, std::size_t done, std::size_t total) {
    if (!terminal_ || total == 0) {
        return;
    }
    const int percent = static_cast<int>(std::min<std::size_t>(done, total) * 100 / total);
    if (percent == lastPercent_) {
        return;
    }
    lastPercent_ = percent;
    const int filled = percent * kBarWidth / 100;
    out_ << '\r' << label << " [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << percent << "% (" << done
         << '/' << total << ')' << std::flush;
    barShown_ = true;
}

void Progress::clearBar() {
    if (barShown_) {
        out_ << "\r\033[K";
        barShown_ = false;
        lastPercent_ = -1;
    }
}

}  // namespace vyn
