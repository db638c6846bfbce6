#pragma once

namespace vyn {

class ZSnippetView;

// Hears taps on a snippet's link.
class ZSnippetViewDelegate {
public:
    virtual ~ZSnippetViewDelegate() = default;
    virtual void linkButtonTapped(ZSnippetView& snippet) = 0;
};

}  // namespace vyn
