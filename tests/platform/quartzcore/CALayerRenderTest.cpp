#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "coregraphics/CGContext.hpp"
#include "platform/coregraphics/SamePixels.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CALayer.hpp"
#include "quartzcore/CALayerDelegate.hpp"
#include "quartzcore/CAReplicatorLayer.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "quartzcore/CATransform3D.hpp"

namespace vyn {
namespace {

constexpr CGColor kRed{1, 0, 0, 1};
constexpr CGColor kBlue{0, 0, 1, 1};
constexpr CGColor kWhite{1, 1, 1, 1};

bool near(const CGColor& a, const CGColor& b, double tolerance = 0.03) {
    return std::abs(a.red - b.red) < tolerance && std::abs(a.green - b.green) < tolerance &&
           std::abs(a.blue - b.blue) < tolerance && std::abs(a.alpha - b.alpha) < tolerance;
}

CGImage rendered(const CALayer& layer, int width, int height) {
    auto context = CGContext::makeBitmap(width, height);
    layer.render(*context);
    return context->makeImage();
}

std::shared_ptr<CALayer> square(const CGRect& frame, const CGColor& color) {
    auto layer = CALayer::make();
    layer->setFrame(frame);
    layer->setBackgroundColor(color);
    return layer;
}

TEST(CALayerRenderTest, PaintsBackgroundsSublayersAndRoundedCorners) {
    auto root = CALayer::make();
    root->setFrame(CGRect(0, 0, 20, 20));
    root->setBackgroundColor(CGColor{1, 1, 1, 1});
    root->setCornerRadius(10);
    root->setMaskedCorners(layerMinXMinYCorner);
    auto square = CALayer::make();
    square->setFrame(CGRect(10, 10, 10, 10));
    square->setBackgroundColor(CGColor{0, 0, 1, 1});
    root->addSublayer(square);
    auto hidden = CALayer::make();
    hidden->setFrame(CGRect(0, 10, 10, 10));
    hidden->setBackgroundColor(CGColor{1, 0, 0, 1});
    hidden->setHidden(true);
    root->addSublayer(hidden);

    auto context = CGContext::makeBitmap(20, 20);
    root->render(*context);
    const auto image = context->makeImage();
    EXPECT_EQ(image.pixel(0, 0).alpha, 0);                  // rounded top-left corner
    EXPECT_EQ(image.pixel(19, 0), (CGColor{1, 1, 1, 1}));   // square top-right corner
    EXPECT_EQ(image.pixel(15, 15), (CGColor{0, 0, 1, 1}));  // sublayer on top
    EXPECT_EQ(image.pixel(5, 15), (CGColor{1, 1, 1, 1}));   // hidden sublayer draws nothing
}

// Nothing but the layer library is linked here: render alone draws gradients, shapes and masks.
TEST(CALayerRenderTest, RenderDrawsGradientsShapesAndMasksWithoutAnySetUp) {
    auto root = CALayer::make();
    root->setFrame(CGRect(0, 0, 60, 20));
    auto gradient = CAGradientLayer::make();
    gradient->setFrame(CGRect(0, 0, 20, 20));
    gradient->setColors({kRed, kBlue});
    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    root->addSublayer(gradient);
    auto shape = CAShapeLayer::make();
    shape->setPath(CGPath::rect(CGRect(20, 0, 20, 20)));
    shape->setFillColor(kBlue);
    root->addSublayer(shape);
    auto masked = square(CGRect(40, 0, 20, 20), kRed);
    auto mask = square(CGRect(0, 0, 10, 20), kWhite);
    masked->setMask(mask);
    root->addSublayer(masked);

    const auto image = rendered(*root, 60, 20);
    EXPECT_GT(image.pixel(1, 10).red, 0.9);
    EXPECT_GT(image.pixel(18, 10).blue, 0.9);
    EXPECT_TRUE(near(image.pixel(30, 10), kBlue));
    EXPECT_TRUE(near(image.pixel(45, 10), kRed));
    EXPECT_EQ(image.pixel(55, 10).alpha, 0);  // cut away by the mask
}

TEST(CALayerRenderTest, ShapesStrokeOnlyTheStretchBetweenStrokeStartAndEnd) {
    struct Case {
        CGFloat start, end;
        bool left, middle, right;  // what of a 100-point line is stroked at 10, 50 and 90
    };
    const Case cases[] = {
        {0, 1, true, true, true},     {0.25, 0.75, false, true, false}, {0, 0.3, true, false, false},
        {0.6, 1, false, false, true}, {0.5, 0.5, false, false, false},  {0.8, 0.2, false, false, false},
    };
    for (const Case& c : cases) {
        auto line = CAShapeLayer::make();
        line->setFrame(CGRect(0, 0, 100, 20));
        CGPath path;
        path.move({0, 10});
        path.addLine({100, 10});
        line->setPath(path);
        line->setStrokeColor(kBlue);
        line->setLineWidth(6);
        line->setStrokeStart(c.start);
        line->setStrokeEnd(c.end);
        const auto image = rendered(*line, 100, 20);
        SCOPED_TRACE(testing::Message() << c.start << "..." << c.end);
        EXPECT_EQ(image.pixel(10, 10).alpha > 0.5, c.left);
        EXPECT_EQ(image.pixel(50, 10).alpha > 0.5, c.middle);
        EXPECT_EQ(image.pixel(90, 10).alpha > 0.5, c.right);
    }
}

TEST(CALayerRenderTest, StrokeStretchFollowsClosedCurvedPaths) {
    // A circle starts at its rightmost point and runs clockwise on screen: its first quarter is the lower
    // right one.
    auto ring = CAShapeLayer::make();
    ring->setFrame(CGRect(0, 0, 100, 100));
    CGPath circle;
    circle.addArc({50, 50}, 40, 0, 2 * M_PI, true);
    ring->setPath(circle);
    ring->setFillColor(std::nullopt);
    ring->setStrokeColor(kRed);
    ring->setLineWidth(8);
    ring->setStrokeEnd(0.25);
    const auto image = rendered(*ring, 100, 100);
    const auto at = [&](double angle) {
        return image.pixel(static_cast<int>(50 + 40 * std::cos(angle)),
                           static_cast<int>(50 + 40 * std::sin(angle)));
    };
    EXPECT_TRUE(near(at(M_PI / 4), kRed));
    EXPECT_EQ(at(3 * M_PI / 4).alpha, 0);
    EXPECT_EQ(at(-M_PI / 4).alpha, 0);
}

TEST(CALayerRenderTest, ConicGradientSweepsClockwiseFromTheEndPointDirection) {
    auto conic = CAGradientLayer::make();
    conic->setFrame(CGRect(0, 0, 100, 100));
    conic->setType(CAGradientLayer::GradientType::conic);
    conic->setColors({kRed, kBlue});
    conic->setStartPoint({0.5, 0.5});
    conic->setEndPoint({1, 0.5});
    const auto image = rendered(*conic, 100, 100);
    EXPECT_TRUE(near(image.pixel(95, 52), kRed, 0.1));                    // just past the start, to the right
    EXPECT_TRUE(near(image.pixel(95, 47), kBlue, 0.1));                   // just before the full turn
    EXPECT_TRUE(near(image.pixel(5, 50), CGColor{0.5, 0, 0.5, 1}, 0.1));  // half a turn: halfway
    EXPECT_TRUE(near(image.pixel(50, 95), CGColor{0.75, 0, 0.25, 1}, 0.1));  // a quarter turn, below
}

TEST(CALayerRenderTest, ReplicatorDrawsEachCopyMovedFromThePreviousOne) {
    auto row = CAReplicatorLayer::make();
    row->setFrame(CGRect(0, 0, 100, 20));
    row->addSublayer(square(CGRect(0, 0, 10, 10), kRed));
    row->setInstanceCount(3);
    row->setInstanceTransform(CATransform3DMakeTranslation(20, 0, 0));
    const auto strip = rendered(*row, 100, 20);
    EXPECT_TRUE(near(strip.pixel(5, 5), kRed));
    EXPECT_TRUE(near(strip.pixel(25, 5), kRed));
    EXPECT_TRUE(near(strip.pixel(45, 5), kRed));
    EXPECT_EQ(strip.pixel(65, 5).alpha, 0);  // only three copies
    EXPECT_EQ(strip.pixel(15, 5).alpha, 0);

    // Rotations turn about the replicator's anchor point: a dot at the top goes round its centre.
    auto ring = CAReplicatorLayer::make();
    ring->setFrame(CGRect(0, 0, 40, 40));
    ring->addSublayer(square(CGRect(15, 0, 10, 10), kBlue));
    ring->setInstanceCount(4);
    ring->setInstanceTransform(CATransform3DMakeRotation(M_PI / 2, 0, 0, 1));
    const auto dial = rendered(*ring, 40, 40);
    for (const auto& [x, y] : {std::pair(20, 5), std::pair(35, 20), std::pair(20, 35), std::pair(5, 20)}) {
        EXPECT_TRUE(near(dial.pixel(x, y), kBlue)) << x << "," << y;
    }
    EXPECT_EQ(dial.pixel(20, 20).alpha, 0);

    ring->setInstanceCount(0);
    EXPECT_EQ(rendered(*ring, 40, 40).pixel(20, 5).alpha, 0);
}

TEST(CALayerRenderTest, LayerThatMasksToBoundsCastsNoOuterShadow) {
    for (const bool masks : {false, true}) {
        auto card = square(CGRect(10, 10, 20, 20), kWhite);
        card->setShadowOpacity(1);
        card->setShadowRadius(0);
        card->setShadowOffset({0, 10});
        card->setMasksToBounds(masks);
        auto root = CALayer::make();
        root->setFrame(CGRect(0, 0, 40, 50));
        root->addSublayer(card);
        const auto image = rendered(*root, 40, 50);
        SCOPED_TRACE(masks);
        EXPECT_TRUE(near(image.pixel(20, 20), kWhite));
        EXPECT_EQ(image.pixel(20, 35).alpha > 0.5, !masks);
    }
}

// Layers that cannot be drawn are skipped; what comes after them still shows.
TEST(CALayerRenderTest, EmptyOrCollapsedLayersDrawNothingAndSpoilNothing) {
    auto pixelContext = CGContext::makeBitmap(4, 4);
    pixelContext->setFillColor(kRed);
    pixelContext->fill(CGRect(0, 0, 4, 4));
    const CGImage icon = pixelContext->makeImage();

    auto root = CALayer::make();
    root->setFrame(CGRect(0, 0, 40, 20));
    auto empty = CALayer::make();
    empty->setFrame(CGRect(5, 5, 0, 0));
    empty->setContents(icon);
    root->addSublayer(empty);
    auto flat = square(CGRect(0, 0, 20, 20), kRed);
    flat->setTransform(CATransform3DMakeScale(0, 0, 1));
    root->addSublayer(flat);
    auto emptyParent = CALayer::make();
    emptyParent->setFrame(CGRect(0, 0, 0, 0));
    emptyParent->addSublayer(square(CGRect(0, 0, 20, 20), kBlue));  // outside its parent, which does not clip
    root->addSublayer(emptyParent);
    for (const CGSize sliver : {CGSize{0.0005, 10}, CGSize{10, 0.0005}, CGSize{1e-9, 1e-9}}) {
        auto thin = CALayer::make();
        thin->setFrame(CGRect(CGPoint{1, 1}, sliver));
        thin->setContents(icon);
        root->addSublayer(thin);
    }
    root->addSublayer(square(CGRect(20, 0, 20, 20), kBlue));

    const auto image = rendered(*root, 40, 20);
    EXPECT_TRUE(near(image.pixel(5, 5), kBlue));
    EXPECT_TRUE(near(image.pixel(10, 10), kBlue));
    EXPECT_TRUE(near(image.pixel(30, 10), kBlue));
}

std::shared_ptr<CAShapeLayer> stroked(std::initializer_list<CGPoint> points, const CGColor& color,
                                      CGLineCap cap, CGFloat miterLimit) {
    CGPath path;
    path.addLines(points);
    auto shape = std::make_shared<CAShapeLayer>();
    shape->setFrame(CGRect(0, 0, 10, 10));  // the paths reach well outside
    shape->setPath(path);
    shape->setFillColor(std::nullopt);
    shape->setStrokeColor(color);
    shape->setLineWidth(12);
    shape->setLineCap(cap);
    shape->setMiterLimit(miterLimit);
    return shape;
}

// Masked layers are drawn through bitmaps kept to what their mask can reach: the layer must show wherever
// the mask's ink reaches, as fully as the same stroke painted in the layer's colour.
TEST(CALayerRenderTest, MaskedLayersShowWhereverTheirMasksInkReaches) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<CAShapeLayer>(const CGColor&)> shape;
    };
    const std::vector<Case> cases = {
        {"square caps of a slanted line",
         [](const CGColor& c) {
             return stroked({{15, 15}, {45, 45}}, c, CGLineCap::square, 1);
         }},
        {"a sharp mitred corner",
         [](const CGColor& c) {
             return stroked({{22, 58}, {30, 20}, {38, 58}}, c, CGLineCap::butt, 10);
         }},
        {"a sublayer of the mask outside it",
         [](const CGColor& c) {
             auto shape = stroked({{5, 5}, {8, 8}}, c, CGLineCap::butt, 1);
             shape->addSublayer(square(CGRect(40, 40, 15, 15), c));
             return shape;
         }},
        {"a mask moved by its position",
         [](const CGColor& c) {
             auto shape = stroked({{0, 0}, {10, 0}}, c, CGLineCap::round, 1);
             shape->setPosition({45, 50});
             return shape;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto masked = square(CGRect(0, 0, 60, 60), kRed);
        masked->setMask(c.shape(kBlue));
        auto direct = CALayer::make();
        direct->setFrame(CGRect(0, 0, 60, 60));
        direct->addSublayer(c.shape(kRed));
        const CGImage got = rendered(*masked, 60, 60);
        const CGImage expected = rendered(*direct, 60, 60);
        int inked = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                inked += expected.pixel(x, y).alpha > 0 ? 1 : 0;
                ASSERT_TRUE(near(got.pixel(x, y), expected.pixel(x, y), 0.01)) << x << "," << y;
            }
        }
        EXPECT_GT(inked, 50);
    }
}

// A render through a clip (as reading one pixel of a screen does) paints what lies under it, and nothing of
// the layers the clip cuts away.
TEST(CALayerRenderTest, OnlyWhatTheClipLeavesIsPainted) {
    auto root = square(CGRect(0, 0, 100, 100), kWhite);
    auto clipped = square(CGRect(0, 50, 100, 50), kBlue);
    clipped->setMasksToBounds(true);
    clipped->addSublayer(square(CGRect(0, -50, 100, 100), kRed));  // reaches up, but is clipped
    root->addSublayer(clipped);
    for (const auto& [point, color] : {std::pair{CGPoint{20, 7}, kWhite}, {CGPoint{20, 70}, kRed}}) {
        auto pixel = CGContext::makeBitmap(1, 1);
        pixel->translateBy(-point.x, -point.y);
        root->render(*pixel);
        EXPECT_EQ(pixel->makeImage().pixel(0, 0), color) << point.y;
    }
}

std::shared_ptr<CALayer> shadowed(const CGPath& path, CGFloat radius) {
    auto layer = CALayer::make();
    layer->setFrame(CGRect(0, 0, 60, 60));
    layer->setShadowPath(path);
    layer->setShadowColor(CGColor{0, 0, 0, 1});
    layer->setShadowOpacity(1);
    layer->setShadowRadius(radius);
    return layer;
}

CGImage renderedAt(const CALayer& layer, int scale) {
    auto context = CGContext::makeBitmap(60 * scale, 60 * scale);
    context->scaleBy(scale, scale);
    layer.render(*context);
    return context->makeImage();
}

// The same outline as `path` under another key: a move at the end draws nothing.
CGPath alike(CGPath path) {
    path.move(path.elements().front().points.front());
    return path;
}

// Blurred shadows are kept between frames: a shadow must follow every change of what decides it.
TEST(CALayerRenderTest, ShadowsFollowTheirShapeRadiusAndPixelScale) {
    const CGPath small = CGPath::rect(CGRect(20, 20, 20, 20));
    const CGPath large = CGPath::rect(CGRect(15, 15, 30, 30));
    struct Case {
        const char* what;
        CGPath path;
        CGFloat radius;
        int scale;
    };
    for (const Case& c :
         {Case{"radius", small, 12, 1}, Case{"shape", large, 4, 1}, Case{"scale", small, 4, 2}}) {
        SCOPED_TRACE(c.what);
        auto layer = shadowed(small, 4);
        const CGImage before = renderedAt(*layer, 1);
        layer->setShadowPath(c.path);
        layer->setShadowRadius(c.radius);
        const CGImage after = renderedAt(*layer, c.scale);
        EXPECT_TRUE(test::samePixels(after, renderedAt(*shadowed(alike(c.path), c.radius), c.scale)));
        if (c.scale == 1) {
            EXPECT_FALSE(test::samePixels(after, before));
        }
        // Both shapes are centred in the layer, and so is the shadow of either.
        for (int x = 0; x < 60 * c.scale; ++x) {
            const int y = 30 * c.scale;
            ASSERT_TRUE(near(after.pixel(x, y), after.pixel(60 * c.scale - 1 - x, y), 0.01)) << x;
        }
    }
}

// A red square masked by a stroked line; `kept` false gives the mask an empty sublayer, which draws nothing
// but keeps its drawing from being used again, so it is drawn afresh.
std::shared_ptr<CALayer> maskedByLine(const std::function<void(CAShapeLayer&)>& change, bool kept) {
    auto mask = stroked({{10, 30}, {50, 30}}, kBlue, CGLineCap::butt, 10);
    mask->setLineWidth(8);
    if (change) {
        change(*mask);
    }
    if (!kept) {
        mask->addSublayer(CALayer::make());
    }
    auto layer = square(CGRect(0, 0, 60, 60), kRed);
    layer->setMask(mask);
    return layer;
}

CGImage renderedShifted(const CALayer& layer, CGFloat shift) {
    auto context = CGContext::makeBitmap(60, 60);
    context->translateBy(shift, shift);
    layer.render(*context);
    return context->makeImage();
}

// The drawing of an unchanged mask is used again: a mask must follow every change of what decides it.
TEST(CALayerRenderTest, MasksFollowEveryChangeOfTheirShapeAndPlace) {
    struct Case {
        const char* what;
        std::function<void(CAShapeLayer&)> change;
        CGFloat shift;
    };
    const std::vector<Case> cases = {
        {"path", [](CAShapeLayer& m) { m.setPath(CGPath::rect(CGRect(20, 20, 20, 20))); }, 0},
        {"stroke end", [](CAShapeLayer& m) { m.setStrokeEnd(0.5); }, 0},
        {"line width", [](CAShapeLayer& m) { m.setLineWidth(20); }, 0},
        {"position",
         [](CAShapeLayer& m) {
             m.setPosition({15, 12});
         },
         0},
        {"line cap", [](CAShapeLayer& m) { m.setLineCap(CGLineCap::square); }, 0},
        {"context moved by half a pixel", nullptr, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto layer = maskedByLine(nullptr, true);
        const CGImage before = renderedShifted(*layer, 0);
        if (c.change) {
            c.change(static_cast<CAShapeLayer&>(*layer->mask()));
        }
        const CGImage after = renderedShifted(*layer, c.shift);
        EXPECT_FALSE(test::samePixels(after, before));
        EXPECT_TRUE(test::samePixels(after, renderedShifted(*maskedByLine(c.change, false), c.shift)));
    }
}

// Paints a fixed rectangle, wherever the layer is, and counts how often it was asked to.
struct CountingPainter : CALayerDelegate {
    CGRect area;
    CGColor color;
    int calls = 0;
    void drawLayer(const CALayer&, CGContext& context) override {
        ++calls;
        context.setFillColor(color);
        context.fill(area);
    }
};

// A 40-point root holding a layer its painter draws (red, over `painted`) and, above it, a blue cover.
struct CoveredScene {
    CountingPainter painter;
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> under = CALayer::make();
    std::shared_ptr<CALayer> cover;

    CoveredScene(const CGRect& painted, const CGRect& coverFrame) : cover(square(coverFrame, kBlue)) {
        painter.area = painted;
        painter.color = kRed;
        root->setFrame(CGRect(0, 0, 40, 40));
        under->setFrame(CGRect(0, 0, 40, 40));
        under->setDelegate(&painter);
        root->addSublayer(under);
        root->addSublayer(cover);
    }
    ~CoveredScene() { under->setDelegate(nullptr); }
    CoveredScene(const CoveredScene&) = delete;
    CoveredScene& operator=(const CoveredScene&) = delete;
};

// What a full drawing leaves: the painter's rectangle, then the cover's background over it.
CGImage paintedThenCovered(const CGRect& painted, const CGRect& cover, int scale) {
    auto context = CGContext::makeBitmap(40 * scale, 40 * scale);
    context->scaleBy(scale, scale);
    context->setFillColor(kRed);
    context->fill(painted);
    context->setFillColor(kBlue);
    context->fill(cover);
    return context->makeImage();
}

// A sibling drawn over by an opaque background is not drawn where it is covered: a compositor's occlusion.
// Only an exact cover counts, and the picture stays what a full drawing leaves, edge pixels included.
TEST(CALayerRenderTest, SiblingsUnderAnOpaqueCoverAreDrawnOnlyWhereTheyShow) {
    const CGRect painted(-10, -10, 60, 60);  // reaches past the layer's own bounds
    struct Case {
        const char* name;
        CGRect coverFrame;
        std::function<void(CALayer&)> change;
        bool drawsUnder;
        bool exactPicture;  // the cover is an opaque rectangle, so the picture is known
    };
    const std::vector<Case> cases = {
        {"covers the whole clip", CGRect(0, 0, 40, 40), nullptr, false, true},
        {"covers past the clip", CGRect(-5, -5, 50, 50), nullptr, false, true},
        {"leaves a strip on fractional pixels", CGRect(0, 10.3, 40, 30), nullptr, true, true},
        {"leaves a frame of fractional pixels", CGRect(5.3, 5.7, 30, 30), nullptr, true, true},
        {"leaves the edge pixels half covered", CGRect(0.25, 0.25, 39.5, 39.5), nullptr, true, true},
        {"is translucent", CGRect(0, 0, 40, 40),
         [](CALayer& cover) {
             cover.setBackgroundColor(CGColor{0, 0, 1, 0.5});
         },
         true, false},
        {"has opacity below one", CGRect(0, 0, 40, 40), [](CALayer& cover) { cover.setOpacity(0.9F); }, true,
         false},
        {"has rounded corners", CGRect(0, 0, 40, 40), [](CALayer& cover) { cover.setCornerRadius(4); }, true,
         false},
        {"is hidden", CGRect(0, 0, 40, 40), [](CALayer& cover) { cover.setHidden(true); }, true, false},
        {"is rotated", CGRect(0, 0, 40, 40),
         [](CALayer& cover) { cover.setTransform(CATransform3DMakeRotation(0.1, 0, 0, 1)); }, true, false},
        {"is masked", CGRect(0, 0, 40, 40),
         [](CALayer& cover) { cover.setMask(square(CGRect(0, 0, 40, 40), kWhite)); }, true, false},
    };
    for (const auto& c : cases) {
        CoveredScene scene(painted, c.coverFrame);
        if (c.change) {
            c.change(*scene.cover);
        }
        auto context = CGContext::makeBitmap(80, 80);
        context->scaleBy(2, 2);
        scene.root->render(*context);
        EXPECT_EQ(scene.painter.calls > 0, c.drawsUnder) << c.name;
        if (c.exactPicture) {
            EXPECT_TRUE(test::samePixels(context->makeImage(), paintedThenCovered(painted, c.coverFrame, 2)))
                << c.name;
        }
    }
}

// What the cover stops hiding is drawn again on the next frame.
TEST(CALayerRenderTest, ACoveredSiblingShowsAgainOnceItsCoverGoes) {
    CoveredScene scene(CGRect(0, 0, 40, 40), CGRect(0, 0, 40, 40));
    auto& [painter, root, under, cover] = scene;
    EXPECT_EQ(rendered(*root, 40, 40).pixel(20, 20), kBlue);
    EXPECT_EQ(painter.calls, 0);
    cover->setHidden(true);
    EXPECT_EQ(rendered(*root, 40, 40).pixel(20, 20), kRed);
    EXPECT_EQ(painter.calls, 1);
    cover->setHidden(false);
    cover->setFrame(CGRect(0, 20, 40, 20));  // now over the lower half only
    const auto image = rendered(*root, 40, 40);
    EXPECT_EQ(image.pixel(20, 10), kRed);
    EXPECT_EQ(image.pixel(20, 30), kBlue);
    EXPECT_EQ(painter.calls, 2);
}

// Revisions never used before, as the delegate contract asks.
std::uint64_t freshRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

// Draws a bar across its layer with the current revision's colour, counting the drawings.
struct RevisedPainter : CALayerDelegate {
    std::optional<std::uint64_t> revision = freshRevision();
    CGColor color = kRed;
    int calls = 0;
    void drawLayer(const CALayer& layer, CGContext& context) override {
        ++calls;
        context.setFillColor(color);
        context.fill(CGRect(0, 0, layer.bounds().size.width, layer.bounds().size.height / 2));
    }
    std::optional<std::uint64_t> drawingRevision() const override { return revision; }
};

// A grouped layer whose delegate keeps its drawing is drawn again only when something its body depends on
// changes; what is shown from the kept drawing is what drawing it again would show.
TEST(CALayerRenderTest, KeptDrawingsAreUsedAgainUntilWhatDecidesThemChanges) {
    struct Case {
        const char* name;
        std::function<void(CALayer&, RevisedPainter&, CGContext&)> change;
        bool drawsAgain;
    };
    const std::vector<Case> cases = {
        {"nothing", [](CALayer&, RevisedPainter&, CGContext&) {}, false},
        {"the opacity the group is shown at",
         [](CALayer& l, RevisedPainter&, CGContext&) { l.setOpacity(0.3F); }, false},
        {"the revision",
         [](CALayer&, RevisedPainter& p, CGContext&) {
             p.revision = freshRevision();
             p.color = kBlue;
         },
         true},
        {"a delegate that keeps nothing", [](CALayer&, RevisedPainter& p, CGContext&) { p.revision.reset(); },
         true},
        {"the bounds", [](CALayer& l, RevisedPainter&, CGContext&) { l.setFrame(CGRect(4, 4, 24, 30)); },
         true},
        {"the background", [](CALayer& l, RevisedPainter&, CGContext&) { l.setBackgroundColor(kWhite); },
         true},
        {"the place on the device", [](CALayer&, RevisedPainter&, CGContext& c) { c.translateBy(0.5, 0); },
         true},
        {"the clip",
         [](CALayer&, RevisedPainter&, CGContext& c) {
             c.beginPath();
             c.addPath(CGPath::rect(CGRect(0, 0, 20, 40)));
             c.clip();
         },
         true},
        {"a sublayer",
         [](CALayer& l, RevisedPainter&, CGContext&) { l.addSublayer(square(CGRect(0, 0, 4, 4), kBlue)); },
         true},
    };
    for (const auto& c : cases) {
        RevisedPainter painter;
        auto layer = CALayer::make();
        layer->setFrame(CGRect(4, 4, 30, 30));
        layer->setOpacity(0.5F);  // a group
        layer->setDelegate(&painter);
        auto first = CGContext::makeBitmap(80, 80);
        first->scaleBy(2, 2);
        layer->render(*first);
        auto again = CGContext::makeBitmap(80, 80);
        again->scaleBy(2, 2);
        c.change(*layer, painter, *again);
        layer->render(*again);
        EXPECT_EQ(painter.calls, c.drawsAgain ? 2 : 1) << c.name;
        // The reference: the same layer and state, drawn by a delegate that keeps nothing.
        RevisedPainter fresh;
        fresh.revision.reset();
        fresh.color = painter.color;
        layer->setDelegate(&fresh);
        auto expected = CGContext::makeBitmap(80, 80);
        expected->scaleBy(2, 2);
        c.change(*layer, painter, *expected);
        layer->render(*expected);
        EXPECT_TRUE(test::samePixels(again->makeImage(), expected->makeImage())) << c.name;
        layer->setDelegate(nullptr);
    }
}

// Any kind of layer whose body is its delegate's drawing keeps it; a gradient, which draws more, does not.
TEST(CALayerRenderTest, KeptDrawingsAreForLayersWhoseBodyIsTheDelegatesDrawing) {
    struct Surface : CALayer {};
    const std::vector<std::pair<std::shared_ptr<CALayer>, int>> cases = {
        {std::make_shared<Surface>(), 1}, {CAGradientLayer::make(), 2}, {CAShapeLayer::make(), 2}};
    for (const auto& [layer, draws] : cases) {
        RevisedPainter painter;
        layer->setFrame(CGRect(0, 0, 20, 20));
        layer->setOpacity(0.5F);
        layer->setDelegate(&painter);
        rendered(*layer, 20, 20);
        rendered(*layer, 20, 20);
        EXPECT_EQ(painter.calls, draws);
        layer->setDelegate(nullptr);
    }
}

// A tree far deeper than a thread's stack holds one level per frame of drawing; its deepest layer is drawn.
TEST(CALayerRenderTest, TreesOfAnyDepthAreDrawnWhole) {
    constexpr int kDepth = 40'000;
    auto root = square(CGRect(0, 0, 20, 20), kWhite);
    CALayer* parent = root.get();
    for (int level = 1; level < kDepth; ++level) {
        auto child = CALayer::make();
        child->setFrame(CGRect(0, 0, 20, 20));
        parent->addSublayer(child);
        parent = child.get();
    }
    parent->addSublayer(square(CGRect(10, 10, 10, 10), kBlue));
    root->setOpacity(0.999);  // a group: what it can paint is found through all its sublayers too
    const auto image = rendered(*root, 20, 20);
    EXPECT_TRUE(near(image.pixel(15, 15), kBlue, 0.05));
    EXPECT_TRUE(near(image.pixel(5, 5), kWhite));
    // Let the tree go from the bottom up, so that letting it go is not as deep as it.
    while (parent != root.get()) {
        CALayer* above = parent->superlayer();
        parent->removeFromSuperlayer();
        parent = above;
    }
}

}  // namespace
}  // namespace vyn
