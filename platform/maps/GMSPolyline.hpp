#pragma once

#include <memory>
#include <vector>

#include "coregraphics/CGFloat.hpp"
#include "maps/GMSOverlay.hpp"
#include "maps/GMSPath.hpp"
#include "maps/GMSStrokeStyle.hpp"
#include "uikit/UIColor.hpp"

namespace vyn {

// A line through the points of a path, `strokeWidth` points wide, in `strokeColor` except where spans give
// stretches their own style. Main thread only.
class GMSPolyline : public GMSOverlay {
public:
    explicit GMSPolyline(GMSPath path) : path_(std::move(path)) {}
    static std::shared_ptr<GMSPolyline> polylineWithPath(GMSPath path) {
        return std::make_shared<GMSPolyline>(std::move(path));
    }

    const GMSPath& path() const { return path_; }
    void setPath(GMSPath path) { path_ = std::move(path); }
    CGFloat strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(CGFloat width) { strokeWidth_ = width; }
    UIColor strokeColor() const { return strokeColor_; }
    void setStrokeColor(UIColor color) { strokeColor_ = color; }
    const std::vector<GMSStyleSpan>& spans() const { return spans_; }
    void setSpans(std::vector<GMSStyleSpan> spans) { spans_ = std::move(spans); }

private:
    GMSPath path_;
    CGFloat strokeWidth_ = 1;
    UIColor strokeColor_ = UIColor::blue();
    std::vector<GMSStyleSpan> spans_;
};

}  // namespace vyn
