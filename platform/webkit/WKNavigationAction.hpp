#pragma once

#include "webkit/URLRequest.hpp"

namespace vyn {

// What a web view is about to load and why, as its navigation delegate is asked about it.
struct WKNavigationAction {
    enum class NavigationType {
        linkActivated = 0,
        formSubmitted = 1,
        backForward = 2,
        reload = 3,
        formResubmitted = 4,
        other = -1,
    };

    URLRequest request;
    NavigationType navigationType = NavigationType::other;
    bool targetsMainFrame = true;
};

enum class WKNavigationActionPolicy { cancel = 0, allow = 1 };

}  // namespace vyn
