#pragma once

#include <string>

namespace vyn {

class ZPageControlView;

// Supplies a carousel's pages: how many, and each page's image name, title and subtitle.
class ZPageContolDataSource {
public:
    virtual ~ZPageContolDataSource() = default;
    virtual int numberOfItems(ZPageControlView& view) = 0;
    virtual std::string pageControlViewImageNameFor(ZPageControlView& view, int index) = 0;
    virtual std::string pageControlViewTitleFor(ZPageControlView& view, int index) = 0;
    virtual std::string pageControlViewSubTitleFor(ZPageControlView& view, int index) = 0;
};

}  // namespace vyn
