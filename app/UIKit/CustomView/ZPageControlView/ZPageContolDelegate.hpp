#pragma once

namespace vyn {

class ZPageControlView;

// Hears which page has just become the visible one.
class ZPageContolDelegate {
public:
    virtual ~ZPageContolDelegate() = default;
    virtual void pageControlView(ZPageControlView& view, int scrolledTo) = 0;
};

}  // namespace vyn
