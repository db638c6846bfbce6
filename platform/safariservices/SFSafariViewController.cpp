/*
 * Builds the browser's screen as one view that paints everything in a single pass: page first,
 * then bars, hairlines, button title and address field over it. The controller holds the URL, the
 * colours and the button style, and the view reads them from it on each draw, keeping no copy.
 * Loading the view is what ties the two together, through a weak pointer back to the controller.
 */
#include "safariservices/SFSafariViewController.hpp"

#include <algorithm>

#include "coregraphics/CGContext.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/render/ControlDrawing.hpp"

namespace vyn {

namespace {

constexpr UIColor kBar{0.97, 0.97, 0.97, 1};
constexpr UIColor kField{0.46, 0.46, 0.5, 0.12};
constexpr UIColor kHairline{0, 0.3};
constexpr CGFloat kBarHeight = 50;
constexpr CGFloat kToolbarHeight = 44;

// The browser's screen: a bar with the dismiss button and the address's host, the page (a plain page naming
// the address, as there is no web engine) and the toolbar.
class BrowserView : public UIView {
public:
    explicit BrowserView(std::weak_ptr<SFSafariViewController> browser)
        : UIView(UIScreen::main().bounds()), browser_(std::move(browser)) {}

    void draw(const CGRect&) override {
        const auto context = UIGraphicsGetCurrentContext();
        // The lock keeps the controller alive for this draw; once it is gone, nothing is painted.
        const auto browser = browser_.lock();
        if (context == nullptr || browser == nullptr) {
            return;
        }
        const CGRect b = bounds();
        const UIEdgeInsets safe = safeAreaInsets();
        const UIColor barColor = browser->preferredBarTintColor().value_or(kBar);
        // Both bars reach through the safe area to the screen's edge. On a view 800 high with
        // insets of 47 and 34, the top bar spans 0 to 97, the toolbar 722 to 800, and the page
        // gets the 625 between them.
        const CGRect bar(b.minX(), b.minY(), b.width(), safe.top + kBarHeight);
        const CGRect toolbar(b.minX(), b.maxY() - safe.bottom - kToolbarHeight, b.width(),
                             safe.bottom + kToolbarHeight);
        const URL& url = browser->url();
        ControlDrawing::drawPlainPage(*context,
                                      CGRect(b.minX(), bar.maxY(), b.width(), toolbar.minY() - bar.maxY()),
                                      "", url.absoluteString());
        for (const CGRect& area : {bar, toolbar}) {
            ControlDrawing::fill(*context, CGPath::rect(area), barColor);
        }
        // Each hairline lies just outside its bar, on the page's side, so it has to be drawn after
        // the page.
        ControlDrawing::fill(*context, CGPath::rect(CGRect(b.minX(), bar.maxY(), b.width(), 0.5)), kHairline);
        ControlDrawing::fill(*context, CGPath::rect(CGRect(b.minX(), toolbar.minY() - 0.5, b.width(), 0.5)),
                             kHairline);
        const UIColor control = browser->preferredControlTintColor().value_or(UIColor::systemBlue());
        // The row is the bar's lowest 50 points, which keeps the title and the field below the top
        // inset.
        const CGRect row(b.minX(), bar.maxY() - kBarHeight, b.width(), kBarHeight);
        ControlDrawing::drawText(*context, dismissTitle(browser->dismissButtonStyle()),
                                 UIFont::systemFont(17, UIFont::Weight::semibold), control,
                                 CGRect(row.minX() + 16, row.minY(), 70, row.height()),
                                 NSTextAlignment::left);
        // The field starts 8 points after the title's box (16 + 70 + 8 = 94) and ends 16 before
        // the right edge, hence 110 in all. A row 390 wide gives a field of 280; one narrower than
        // 110 gives zero, not a negative width.
        const CGRect field(row.minX() + 94, row.minY() + 8, std::max<CGFloat>(0, row.width() - 110),
                           row.height() - 16);
        ControlDrawing::fill(*context, CGPath::roundedRect(field, 10), kField);
        // A URL without a host shows its whole address instead.
        ControlDrawing::drawText(*context, url.host().value_or(url.absoluteString()), UIFont::systemFont(15),
                                 UIColor::black(), field.insetBy(8, 0), NSTextAlignment::center);
    }

private:
    static std::string dismissTitle(SFSafariViewController::DismissButtonStyle style) {
        switch (style) {
            case SFSafariViewController::DismissButtonStyle::close:
                return "Close";
            case SFSafariViewController::DismissButtonStyle::cancel:
                return "Cancel";
            case SFSafariViewController::DismissButtonStyle::done:
                break;
        }
        return "Done";
    }

    // Weak because the controller is given this view: a strong pointer back could keep both alive
    // for good.
    std::weak_ptr<SFSafariViewController> browser_;
};

}  // namespace

SFSafariViewController::SFSafariViewController(URL url, Configuration configuration)
    : url_(std::move(url)), configuration_(configuration) {}

// Bar collapsing stays on here, as in a default Configuration.
SFSafariViewController::SFSafariViewController(URL url, bool entersReaderIfAvailable)
    : SFSafariViewController(std::move(url), Configuration{entersReaderIfAvailable, true}) {}

void SFSafariViewController::loadView() {
    // The controller must already be owned by a shared_ptr. Otherwise the lock gives null and the
    // view draws nothing.
    setView(std::make_shared<BrowserView>(
        std::static_pointer_cast<SFSafariViewController>(weak_from_this().lock())));
}

}  // namespace vyn
