#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace vyn {

// What the host tells the person watching: one line per phase, and while a phase counts through its work a
// bar redrawn in place when the output is a terminal (nothing in between otherwise).
class Progress {
public:
    Progress(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

    void phase(const std::string& line);
    void advance(const std::string& label, std::size_t done, std::size_t total);

private:
    void clearBar();

    std::ostream& out_;
    bool terminal_;
    bool barShown_ = false;
    int lastPercent_ = -1;
};

}  // namespace vyn
