#pragma once

#include "uikit/IndexPath.hpp"

namespace vyn {

class ZSnippetViewTVC;

// Learns which snippet row the user tapped.
class ZSnippetViewTVCDelegate {
public:
    virtual ~ZSnippetViewTVCDelegate() = default;
    // `indexPath` is the one the cell was last configured with.
    virtual void didTap(ZSnippetViewTVC& cell, const IndexPath& indexPath) = 0;
};

}  // namespace vyn
