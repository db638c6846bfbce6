#include <gmock/gmock.h>

#include "../UIKitTest.hpp"
#include "coregraphics/CGImage.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

class WindowSnapshotTest : public test::UIKitTest {
protected:
    test::TemporaryDirectory directory;
};

bool near(const CGColor& a, const CGColor& b) {
    return std::abs(a.red - b.red) < 0.02 && std::abs(a.green - b.green) < 0.02 &&
           std::abs(a.blue - b.blue) < 0.02 && std::abs(a.alpha - b.alpha) < 0.02;
}

TEST_F(WindowSnapshotTest, DrawsTheLaidOutTreeAtTheScreenScale) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 200, 150));
    window->setBackgroundColor(UIColor::white());
    auto card = std::make_shared<UIView>();
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->setBackgroundColor(UIColor(0, 0, 1));
    card->layer()->setCornerRadius(20);
    card->setClipsToBounds(true);
    window->addSubview(card);
    NSLayoutConstraint::activate({card->leadingAnchor().constraintEqualTo(window->leadingAnchor(), 20),
                                  card->topAnchor().constraintEqualTo(window->topAnchor(), 20),
                                  card->widthAnchor().constraintEqualToConstant(100),
                                  card->heightAnchor().constraintEqualToConstant(60)});
    // A subview filling the card: clipped by the card's rounded corners.
    auto fill = std::make_shared<UIView>(CGRect(0, 30, 100, 30));
    fill->setBackgroundColor(UIColor(0, 1, 0));
    card->addSubview(fill);
    auto hidden = std::make_shared<UIView>(CGRect(0, 0, 200, 150));
    hidden->setBackgroundColor(UIColor(1, 0, 0));
    hidden->setHidden(true);
    window->addSubview(hidden);
    auto faded = std::make_shared<UIView>(CGRect(150, 100, 40, 40));
    faded->setBackgroundColor(UIColor(0, 0, 0));
    faded->setAlpha(0.5);
    window->addSubview(faded);
    auto label = std::make_shared<UILabel>(CGRect(10, 100, 120, 30));
    label->setText("Score 87");
    window->addSubview(label);
    auto gradient = CAGradientLayer::make();
    gradient->setFrame(CGRect(150, 10, 40, 40));
    gradient->setColors({CGColor{1, 0, 0, 1}, CGColor{0, 0, 1, 1}});
    window->layer()->addSublayer(gradient);

    const auto path = directory.path() / "screen.png";
    ASSERT_TRUE(window->snapshot(path));
    const auto image = CGImage::fromPNGFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 400);
    EXPECT_EQ(image->height(), 300);
    // Pixels are at twice the points.
    const auto at = [&](CGFloat x, CGFloat y) {
        return image->pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
    };
    EXPECT_TRUE(near(at(70, 35), CGColor{0, 0, 1, 1}));      // the card
    EXPECT_TRUE(near(at(70, 70), CGColor{0, 1, 0, 1}));      // the fill inside it
    EXPECT_TRUE(near(at(20.5, 79.5), CGColor{1, 1, 1, 1}));  // the fill's corner, cut off by the card's
    EXPECT_TRUE(near(at(20.5, 20.5), CGColor{1, 1, 1, 1}));  // the card's rounded corner shows the window
    EXPECT_TRUE(near(at(5, 5), CGColor{1, 1, 1, 1}));        // the hidden view is not drawn
    EXPECT_TRUE(near(at(170, 120), CGColor{0.5, 0.5, 0.5, 1}));
    EXPECT_GT(at(170, 11).red, 0.8);   // the gradient runs from red at the top
    EXPECT_GT(at(170, 49).blue, 0.8);  // to blue at the bottom
    int dark = 0;
    for (int x = 20; x < 260; ++x) {
        for (int y = 200; y < 260; ++y) {
            dark += image->pixel(x, y).red < 0.3 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 50);  // the label's text
}

}  // namespace
}  // namespace vyn
