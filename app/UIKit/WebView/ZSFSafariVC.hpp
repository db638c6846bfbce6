#pragma once

#include "safariservices/SFSafariViewController.hpp"

namespace vyn {

// The in-app browser in the kit's colours: a close button, black bar, white controls.
class ZSFSafariVC : public SFSafariViewController {
public:
    using SFSafariViewController::SFSafariViewController;

    void viewDidLoad() override;
};

}  // namespace vyn
