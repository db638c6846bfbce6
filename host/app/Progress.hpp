#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace vyn {

// What the host tells the person watching: one line per phase, and while a phase counts through its work
// either a bar redrawn in place (output to a terminal), a line every tenth of the work (a long run whose
// output goes to a file or a pipe) or nothing in between.
class Progress {
public:
    enum class Style { bar, lines, quiet };

    Progress(std::ostream& out, Style style) : out_(out), style_(style) {}

    void phase(const std::string& line);
    void advance(const std::string& label, std::size_t done, std::size_t total);
    // Takes a half-drawn bar off its line, so what is written next starts on a clean one.
    void endBar();

private:
    void drawBar(const std::string& label, std::size_t done, std::size_t total, int percent);

    std::ostream& out_;
    Style style_;
    bool barShown_ = false;
    int lastPercent_ = -1;
};

}  // namespace vyn
