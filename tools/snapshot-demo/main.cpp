// Draws a sample screen (a header, a score card with a gradient and a shadow, a stack of labelled rows
// and a table) to the PNG named on the command line.
#include <cstdio>
#include <memory>
#include <string>

#include "quartzcore/CAGradientLayer.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UIWindow.hpp"

namespace {

using namespace vyn;

// Supplies fixed rows to the table, the same six for whichever section is asked. It relies on
// sampleScreen having registered the "trip" identifier.
class Rows : public UITableViewDataSource {
public:
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 6; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("trip", path);
        // The text is set on every request, since a reused cell may still carry another row's. Row
        // 0 reads "Trip 1" with 12 km and row 5 "Trip 6" with 12 + 7 * 5 = 47 km.
        cell->textLabel().setText("Trip " + std::to_string(path.row + 1) + "  ·  " +
                                  std::to_string(12 + 7 * path.row) + " km");
        return cell;
    }
};

std::shared_ptr<UILabel> label(const std::string& text, CGFloat size, UIColor color) {
    auto view = std::make_shared<UILabel>();
    // Callers place these labels with constraints; the automatic ones made from the empty frame
    // would conflict with them.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->setFont(UIFont::systemFont(size, UIFont::Weight::bold));
    view->setTextColor(color);
    view->setText(text);
    return view;
}

// Builds the whole hierarchy first and activates the constraints last, because they tie siblings
// to each other and need a common ancestor. The caller should keep `rows` alive for as long as the
// table is drawn.
std::shared_ptr<UIView> sampleScreen(const std::shared_ptr<Rows>& rows) {
    // The root alone has a fixed frame; the views below it get their positions from constraints or
    // from the stack.
    auto root = std::make_shared<UIView>(CGRect(0, 0, 375, 812));
    root->setBackgroundColor(UIColor(0.95, 0.96, 0.98));

    auto title = label("My driving", 28, UIColor(0.1, 0.12, 0.2));
    root->addSubview(title);

    auto card = std::make_shared<UIView>();
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->setBackgroundColor(UIColor(0.16, 0.42, 0.95));
    card->layer()->setCornerRadius(16);
    card->layer()->setShadowOpacity(0.3f);
    card->layer()->setShadowRadius(8);
    card->layer()->setShadowOffset({0, 4});
    root->addSubview(card);
    auto gradient = CAGradientLayer::make();
    gradient->setColors({CGColor{0.16, 0.42, 0.95, 1}, CGColor{0.36, 0.2, 0.85, 1}});
    gradient->setStartPoint({0, 0});
    gradient->setEndPoint({1, 1});
    // The rounding is repeated on the gradient because the card doesn't clip its contents;
    // clipping it would cut off the shadow as well.
    gradient->setCornerRadius(16);
    // Constraints don't size a bare layer, so its frame repeats the card's size by hand: 375 - 20
    // - 20 = 335 wide and 140 high. A change to the card's constraints must be made here too.
    gradient->setFrame(CGRect(0, 0, 335, 140));
    // Inserted before the labels are added, so that the gradient lies behind their text.
    card->layer()->addSublayer(gradient);
    auto score = label("87", 56, UIColor::white());
    auto caption = label("Safety score", 17, UIColor(1, 1, 1, 0.85));
    card->addSubview(score);
    card->addSubview(caption);

    auto stack = std::make_shared<UIStackView>();
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setAxis(UIView::Axis::horizontal);
    // Three tiles with two gaps of 12 share the 335 points: (335 - 24) / 3, about 103.7 each.
    stack->setDistribution(UIStackView::Distribution::fillEqually);
    stack->setSpacing(12);
    for (const char* name : {"Speed", "Braking", "Phone"}) {
        auto tile = std::make_shared<UILabel>();
        tile->setText(name);
        tile->setTextAlignment(NSTextAlignment::center);
        tile->setBackgroundColor(UIColor::white());
        tile->layer()->setCornerRadius(10);
        tile->layer()->setBorderWidth(1);
        tile->layer()->setBorderColor(CGColor{0.8, 0.82, 0.88, 1});
        // Without clipping, the label's white background could show square corners outside the
        // rounded border.
        tile->setClipsToBounds(true);
        // The stack has no height constraint of its own and takes its height from the tiles.
        tile->heightAnchor().constraintEqualToConstant(56)->setActive(true);
        stack->addArrangedSubview(tile);
    }
    root->addSubview(stack);

    auto table = std::make_shared<UITableView>();
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Registration must precede the first request for a cell, which dequeues by this identifier.
    table->registerClass<UITableViewCell>("trip");
    table->setRowHeight(52);
    table->setDataSource(rows);
    table->layer()->setCornerRadius(12);
    table->setClipsToBounds(true);
    table->setBackgroundColor(UIColor::white());
    root->addSubview(table);

    UILayoutGuide& safe = root->safeAreaLayoutGuide();
    // Trailing and bottom offsets are negative because they move the edge inwards. The table has
    // no set height: it fills what is left between the stack and 16 points above the safe area's
    // bottom.
    NSLayoutConstraint::activate({
        title->topAnchor().constraintEqualTo(safe.topAnchor(), 16),
        title->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
        card->topAnchor().constraintEqualTo(title->bottomAnchor(), 16),
        card->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
        card->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -20),
        card->heightAnchor().constraintEqualToConstant(140),
        score->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 24),
        score->centerYAnchor().constraintEqualTo(card->centerYAnchor(), -10),
        caption->leadingAnchor().constraintEqualTo(score->leadingAnchor()),
        caption->topAnchor().constraintEqualTo(score->bottomAnchor()),
        stack->topAnchor().constraintEqualTo(card->bottomAnchor(), 20),
        stack->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
        stack->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
        table->topAnchor().constraintEqualTo(stack->bottomAnchor(), 20),
        table->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
        table->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
        table->bottomAnchor().constraintEqualTo(safe.bottomAnchor(), -16),
    });
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshot-demo <out.png>\n");
        return 2;
    }
    // Held here until the snapshot is done, since a UIKit-style table doesn't own its data source.
    auto rows = std::make_shared<Rows>();
    auto window = std::make_shared<UIWindow>();
    window->addSubview(sampleScreen(rows));
    // No run loop is turned first, as nothing on this screen animates or loads later. A failed
    // write gives exit status 1, wrong usage 2.
    if (!window->snapshot(argv[1])) {
        return 1;
    }
    std::printf("wrote %s\n", argv[1]);
    return 0;
}
