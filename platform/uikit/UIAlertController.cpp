/*
 * Builds an alert or action sheet as one custom-drawn view and runs the action chosen by title.
 * The controller creates the view in loadView; the view refers back weakly and reads title,
 * message and actions anew at each draw. Drawing measures the heading first, sizes the panel from
 * it and the action rows, then paints background, heading and rows in that order, since each lies
 * on top of the one before.
 */
#include "uikit/UIAlertController.hpp"

#include <algorithm>
#include <vector>

#include "coregraphics/CGContext.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/render/ControlDrawing.hpp"

namespace vyn {

namespace {

constexpr UIColor kDim{0, 0.2};
constexpr UIColor kPanel{0.97, 0.97, 0.97, 1};
constexpr UIColor kSeparator{0.24, 0.24, 0.26, 0.29};
constexpr UIColor kSheetText{0.56, 0.56, 0.58, 1};
constexpr CGFloat kHairline = 0.5;

// The view of an alert: the dimmed screen with the alert's panel in the middle (or, for an action sheet,
// the panels at the bottom).
class AlertView : public UIView {
public:
    // The controller holds this view, so a strong pointer back would form a cycle and keep both
    // alive.
    explicit AlertView(std::weak_ptr<UIAlertController> alert)
        : UIView(UIScreen::main().bounds()), alert_(std::move(alert)) {}

    void draw(const CGRect&) override {
        const auto context = UIGraphicsGetCurrentContext();
        // Locking keeps the controller alive for the whole draw; once it is gone nothing is
        // painted, not even the dimming.
        const auto alert = alert_.lock();
        if (context == nullptr || alert == nullptr) {
            return;
        }
        ControlDrawing::fill(*context, CGPath::rect(bounds()), kDim);
        if (alert->preferredStyle() == UIAlertController::Style::alert) {
            drawAlert(*context, *alert);
        } else {
            drawSheet(*context, *alert);
        }
    }

private:
    static UIFont actionFont(const UIAlertController& alert, const UIAlertAction& action, CGFloat size) {
        // The preferred action is recognised by identity, not by title, so it must be the same
        // object that was added to the alert.
        const bool bold =
            action.style() == UIAlertAction::Style::cancel || alert.preferredAction().get() == &action;
        return UIFont::systemFont(size, bold ? UIFont::Weight::semibold : UIFont::Weight::regular);
    }

    UIColor actionColor(const UIAlertAction& action) const {
        // Checked before the style, so a disabled destructive action is grey rather than red.
        if (!action.isEnabled()) {
            return kSheetText;
        }
        return action.style() == UIAlertAction::Style::destructive ? UIColor::systemRed() : tintColor();
    }

    void drawAction(CGContext& context, const UIAlertController& alert, const UIAlertAction& action,
                    const CGRect& area, CGFloat size) const {
        ControlDrawing::drawText(context, action.title().value_or(""), actionFont(alert, action, size),
                                 actionColor(action), area.insetBy(8, 0), NSTextAlignment::center);
    }

    // Title and message from `top` down inside `width` at `x`; where they end.
    static CGFloat drawHeading(CGContext& context, const UIAlertController& alert, CGFloat x, CGFloat top,
                               CGFloat width, const UIFont& titleFont, const UIFont& messageFont,
                               const UIColor& color) {
        CGFloat y = top;
        if (!alert.title().empty()) {
            const CGFloat height = ControlDrawing::textHeight(alert.title(), titleFont, width);
            ControlDrawing::drawText(context, alert.title(), titleFont, color, CGRect(x, y, width, height),
                                     NSTextAlignment::center, 0);
            // The gap of 4 follows the title even when there is no message.
            y += height + 4;
        }
        if (alert.message() && !alert.message()->empty()) {
            const CGFloat height = ControlDrawing::textHeight(*alert.message(), messageFont, width);
            ControlDrawing::drawText(context, *alert.message(), messageFont, color,
                                     CGRect(x, y, width, height), NSTextAlignment::center, 0);
            y += height;
        }
        return y;
    }

    // Must add up exactly what drawHeading advances by, gap included, because the panel is sized
    // from this before the text is drawn. A title 20 high and a message 32 high give 56.
    static CGFloat headingHeight(const UIAlertController& alert, CGFloat width, const UIFont& titleFont,
                                 const UIFont& messageFont) {
        CGFloat height = 0;
        if (!alert.title().empty()) {
            height += ControlDrawing::textHeight(alert.title(), titleFont, width) + 4;
        }
        if (alert.message() && !alert.message()->empty()) {
            height += ControlDrawing::textHeight(*alert.message(), messageFont, width);
        }
        return height;
    }

    static void separator(CGContext& context, const CGRect& line) {
        ControlDrawing::fill(context, CGPath::rect(line), kSeparator);
    }

    void drawAlert(CGContext& context, const UIAlertController& alert) const {
        constexpr CGFloat kWidth = 270, kPad = 16, kRow = 44;
        const UIFont titleFont = UIFont::systemFont(17, UIFont::Weight::semibold);
        const UIFont messageFont = UIFont::systemFont(13);
        const auto& actions = alert.actions();
        const bool sideBySide = actions.size() == 2;
        // The 20 above and below the text stays even when title and message are both empty.
        const CGFloat heading = 20 + headingHeight(alert, kWidth - 2 * kPad, titleFont, messageFont) + 20;
        // Two actions share one row of 44; three are stacked and take 132.
        const CGFloat rows =
            actions.empty() ? 0 : kRow * (sideBySide ? 1 : static_cast<CGFloat>(actions.size()));
        const CGRect b = bounds();
        // Centred on the view: heading 96 and rows 44 make a panel 140 high that starts 70 above
        // the middle.
        const CGRect panel(b.midX() - kWidth / 2, b.midY() - (heading + rows) / 2, kWidth, heading + rows);
        ControlDrawing::fill(context, CGPath::roundedRect(panel, 14), kPanel);
        drawHeading(context, alert, panel.minX() + kPad, panel.minY() + 20, kWidth - 2 * kPad, titleFont,
                    messageFont, UIColor::black());
        const CGFloat top = panel.minY() + heading;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const CGRect row = sideBySide ? CGRect(panel.minX() + kWidth / 2 * i, top, kWidth / 2, kRow)
                                          : CGRect(panel.minX(), top + kRow * i, kWidth, kRow);
            separator(context, CGRect(panel.minX(), row.minY(), kWidth, kHairline));
            // The second of two side-by-side actions also gets a vertical line on its left edge,
            // dividing the row.
            if (sideBySide && i == 1) {
                separator(context, CGRect(row.minX(), row.minY(), kHairline, kRow));
            }
            drawAction(context, alert, *actions[i], row, 17);
        }
    }

    void drawSheet(CGContext& context, const UIAlertController& alert) const {
        constexpr CGFloat kMargin = 8, kPad = 16, kRow = 57, kRadius = 14;
        const UIFont titleFont = UIFont::systemFont(13, UIFont::Weight::semibold);
        const UIFont messageFont = UIFont::systemFont(13);
        std::vector<const UIAlertAction*> group;
        const UIAlertAction* cancel = nullptr;
        for (const auto& action : alert.actions()) {
            // Only the first cancel action gets its own panel; a further one is listed with the
            // others, so no action is lost.
            if (action->style() == UIAlertAction::Style::cancel && cancel == nullptr) {
                cancel = action.get();
            } else {
                group.push_back(action.get());
            }
        }
        const CGRect b = bounds();
        const CGFloat width = b.width() - 2 * kMargin;
        const CGFloat textHeight = headingHeight(alert, width - 2 * kPad, titleFont, messageFont);
        // Without text the padding goes too, and the first action starts at the panel's top edge.
        const CGFloat heading = textHeight > 0 ? textHeight + 2 * kPad : 0;
        const CGFloat groupHeight = heading + kRow * static_cast<CGFloat>(group.size());
        // Panels are stacked upward from here. In a view 844 high with a bottom inset of 34 this
        // is 810; the cancel panel then spans 753 to 810, and the group ends at 745, one margin
        // above it.
        CGFloat bottom = b.maxY() - std::max(kMargin, safeAreaInsets().bottom);
        if (cancel != nullptr) {
            const CGRect cancelPanel(b.minX() + kMargin, bottom - kRow, width, kRow);
            ControlDrawing::fill(context, CGPath::roundedRect(cancelPanel, kRadius), UIColor::white());
            drawAction(context, alert, *cancel, cancelPanel, 20);
            bottom = cancelPanel.minY() - kMargin;
        }
        // With neither text nor other actions there is no group panel to paint.
        if (groupHeight <= 0) {
            return;
        }
        const CGRect panel(b.minX() + kMargin, bottom - groupHeight, width, groupHeight);
        ControlDrawing::fill(context, CGPath::roundedRect(panel, kRadius), kPanel);
        drawHeading(context, alert, panel.minX() + kPad, panel.minY() + kPad, width - 2 * kPad, titleFont,
                    messageFont, kSheetText);
        for (std::size_t i = 0; i < group.size(); ++i) {
            const CGRect row(panel.minX(), panel.minY() + heading + kRow * i, width, kRow);
            // The first row needs a line only when a heading lies above it; otherwise it would run
            // along the panel's top edge.
            if (i > 0 || heading > 0) {
                separator(context, CGRect(row.minX(), row.minY(), width, kHairline));
            }
            drawAction(context, alert, *group[i], row, 20);
        }
    }

    std::weak_ptr<UIAlertController> alert_;
};

}  // namespace

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     Style preferredStyle)
    : message_(std::move(message)), style_(preferredStyle) {
    // A missing title becomes an empty one, which the heading code leaves out along with its gap.
    setTitle(title.value_or(""));
    setModalPresentationStyle(ModalPresentationStyle::custom);
}

void UIAlertController::loadView() {
    // The controller must already be owned by a shared_ptr when its view loads; otherwise the lock
    // gives null and the view has no alert to draw.
    setView(
        std::make_shared<AlertView>(std::static_pointer_cast<UIAlertController>(weak_from_this().lock())));
}

void UIAlertController::addAction(std::shared_ptr<UIAlertAction> action) {
    if (action != nullptr) {
        actions_.push_back(std::move(action));
    }
}

// Disabled actions are passed over, so a later enabled one with the same title can still match. An
// action without a title matches no string, not even an empty one.
bool UIAlertController::chooseAction(const std::string& title) {
    for (const auto& action : actions_) {
        if (action->title() == title && action->isEnabled()) {
            // Dismissing may release the last other reference to this controller; this one keeps
            // it and its actions alive until the handler returns.
            const auto keep = std::static_pointer_cast<UIAlertController>(shared_from_this());
            dismiss(false);
            if (action->handler()) {
                action->handler()(*action);
            }
            return true;
        }
    }
    return false;
}

}  // namespace vyn
