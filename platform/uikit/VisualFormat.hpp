#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "coregraphics/CGFloat.hpp"

namespace vyn {

class NSLayoutConstraint;
class UIView;

// Reads the visual format language into constraints (see NSLayoutConstraint::constraintsWithVisualFormat).
class VisualFormat {
public:
    static std::vector<std::shared_ptr<NSLayoutConstraint>> constraints(
        const std::string& format, const std::map<std::string, CGFloat>& metrics,
        const std::map<std::string, UIView*>& views);
};

}  // namespace vyn
