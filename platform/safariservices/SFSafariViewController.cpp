#include "safariservices/SFSafariViewController.hpp"

namespace vyn {

SFSafariViewController::SFSafariViewController(URL url, Configuration configuration)
    : url_(std::move(url)), configuration_(configuration) {}

SFSafariViewController::SFSafariViewController(URL url, bool entersReaderIfAvailable)
    : SFSafariViewController(std::move(url), Configuration{entersReaderIfAvailable, true}) {}

}  // namespace vyn
