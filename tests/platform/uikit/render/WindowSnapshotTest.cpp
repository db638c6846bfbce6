#include <gmock/gmock.h>

#include <fstream>

#include "../UIKitTest.hpp"
#include "coregraphics/CGContext.hpp"
#include "coregraphics/CGImage.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "quartzcore/CATransform3D.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UIImageView.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UITableView.hpp"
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

TEST_F(WindowSnapshotTest, DrawsShapesShadowsTransformsMasksAndVectorImages) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 200, 200));
    window->setBackgroundColor(UIColor::white());
    // A ring: two squares filled even-odd leave the inner one empty; a thick dashed stroke around it.
    auto ring = CAShapeLayer::make();
    CGPath squares = CGPath::rect(CGRect(10, 10, 60, 60));
    squares.addRect(CGRect(30, 30, 20, 20));
    ring->setPath(squares);
    ring->setFillColor(CGColor{1, 0, 0, 1});
    ring->setFillRule(CGPathFillRule::evenOdd);
    ring->setStrokeColor(CGColor{0, 0, 1, 1});
    ring->setLineWidth(4);
    ring->setLineDashPattern({10, 10});
    window->layer()->addSublayer(ring);
    // A card whose shadow falls 10 points below it.
    auto card = std::make_shared<UIView>(CGRect(100, 10, 60, 40));
    card->setBackgroundColor(UIColor(0, 1, 0));
    card->layer()->setShadowOpacity(1);
    card->layer()->setShadowOffset({0, 10});
    card->layer()->setShadowRadius(0);
    window->addSubview(card);
    // A card with a soft shadow all around it.
    auto soft = std::make_shared<UIView>(CGRect(150, 60, 40, 30));
    soft->setBackgroundColor(UIColor::white());
    soft->layer()->setShadowOpacity(1);
    soft->layer()->setShadowOffset({0, 0});
    soft->layer()->setShadowRadius(8);
    window->addSubview(soft);
    // A 20-point square scaled to twice its size about its centre (80, 110): it covers 60...100.
    auto scaled = CALayer::make();
    scaled->setFrame(CGRect(70, 100, 20, 20));
    scaled->setBackgroundColor(CGColor{0, 0, 0, 1});
    scaled->setTransform(CATransform3DMakeScale(2, 2, 1));
    window->layer()->addSublayer(scaled);
    // A square masked by a circle: its corners are cut away.
    auto masked = std::make_shared<UIView>(CGRect(120, 120, 60, 60));
    masked->setBackgroundColor(UIColor(1, 0, 1));
    auto circle = CAShapeLayer::make();
    circle->setPath(CGPath::ellipse(CGRect(0, 0, 60, 60)));
    circle->setFillColor(CGColor{0, 0, 0, 1});
    masked->layer()->setMask(circle);
    window->addSubview(masked);
    // An SVG image drawn by librsvg.
    const auto svg = directory.path() / "dot.svg";
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                       << R"(<rect width="20" height="20" fill="#00ffff"/></svg>)";
    auto imageView = std::make_shared<UIImageView>(CGRect(10, 150, 40, 40));
    imageView->setImage(UIImage::contentsOfFile(svg));
    window->addSubview(imageView);

    const auto path = directory.path() / "shapes.png";
    ASSERT_TRUE(window->snapshot(path));
    const auto image = CGImage::fromPNGFile(path);
    ASSERT_TRUE(image.has_value());
    const auto at = [&](CGFloat x, CGFloat y) {
        return image->pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
    };
    const CGColor white{1, 1, 1, 1};
    EXPECT_TRUE(near(at(20, 40), CGColor{1, 0, 0, 1}));    // the ring's fill
    EXPECT_TRUE(near(at(40, 40), white));                  // its even-odd hole
    EXPECT_TRUE(near(at(15, 10), CGColor{0, 0, 1, 1}));    // a dash of the stroke on the edge
    EXPECT_TRUE(near(at(25, 10), CGColor{1, 0, 0, 1}));    // a gap between dashes shows the fill's half
    EXPECT_TRUE(near(at(130, 30), CGColor{0, 1, 0, 1}));   // the card
    EXPECT_LT(at(130, 55).green, 0.2);                     // its shadow below it
    EXPECT_TRUE(near(at(130, 70), white));                 // past the shadow
    EXPECT_TRUE(near(at(62, 102), CGColor{0, 0, 0, 1}));   // inside the scaled square only
    EXPECT_TRUE(near(at(150, 150), CGColor{1, 0, 1, 1}));  // the masked square's middle
    EXPECT_TRUE(near(at(122, 122), white));                // its corner, outside the circle
    EXPECT_TRUE(near(at(30, 170), CGColor{0, 1, 1, 1}));   // the vector image, scaled to fill its view
}

TEST_F(WindowSnapshotTest, AnEmptyImageViewDrawsNothingAndSpoilsNothing) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 100, 100));
    window->setBackgroundColor(UIColor::white());
    auto pixels = CGContext::makeBitmap(4, 4);
    pixels->setFillColor(CGColor{1, 0, 0, 1});
    pixels->fill(CGRect(0, 0, 4, 4));
    auto empty = std::make_shared<UIImageView>(CGRect(10, 10, 0, 0));
    empty->setImage(UIImage::make(pixels->makeImage(), 1));
    window->addSubview(empty);
    auto after = std::make_shared<UIView>(CGRect(0, 50, 100, 50));
    after->setBackgroundColor(UIColor(0, 0, 1));
    window->addSubview(after);

    const auto path = directory.path() / "empty.png";
    ASSERT_TRUE(window->snapshot(path));
    const auto image = CGImage::fromPNGFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(near(image->pixel(20, 20), CGColor{1, 1, 1, 1}));
    EXPECT_TRUE(near(image->pixel(100, 150), CGColor{0, 0, 1, 1})) << "what comes after is drawn";
}

// Scroll views (and so tables) clip to their bounds by default: content scrolled out of them is not seen.
TEST_F(WindowSnapshotTest, ScrollViewsAndTablesClipTheirContent) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 100, 200));
    window->setBackgroundColor(UIColor::white());
    auto scroll = std::make_shared<UIScrollView>(CGRect(0, 50, 100, 50));
    auto content = std::make_shared<UIView>(CGRect(0, 0, 100, 300));
    content->setBackgroundColor(UIColor(0, 0, 1));
    scroll->addSubview(content);
    scroll->setContentSize({100, 300});
    scroll->setContentOffset({0, 100});
    window->addSubview(scroll);
    auto table = std::make_shared<UITableView>(CGRect(0, 150, 100, 20));
    EXPECT_TRUE(table->clipsToBounds());

    const auto path = directory.path() / "scroll.png";
    ASSERT_TRUE(window->snapshot(path));
    const auto image = CGImage::fromPNGFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(near(image->pixel(100, 150), CGColor{0, 0, 1, 1}));  // inside the scroll view
    EXPECT_TRUE(near(image->pixel(100, 90), CGColor{1, 1, 1, 1}));   // above it
    EXPECT_TRUE(near(image->pixel(100, 250), CGColor{1, 1, 1, 1}));  // below it
}

}  // namespace
}  // namespace vyn
