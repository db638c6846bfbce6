/*
 * Builds a slider and a collection view and checks the look they have straight after construction,
 * with no screen shown. The slider takes its range, track colours and thumb from a `SliderData`
 * object, which the test changes before building a second slider from it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScreenTest.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/Slider/ZSlider.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"

namespace vyn {
namespace {

// Starts out pointing left with neither a view nor an image, so the first slider has to fall back
// to the platform's thumb. The fields are open so that a test can set them before it constructs
// the next slider.
struct SliderData : ZSliderProtocol {
    float maximumValue() const override { return 80; }
    ZSliderDirection direction() const override { return towards; }
    std::shared_ptr<ZUIView> thumbView() const override { return view; }
    std::shared_ptr<UIImage> thumbImage() const override { return image; }

    ZSliderDirection towards = ZSliderDirection::left;
    std::shared_ptr<ZUIView> view;
    std::shared_ptr<UIImage> image;
};

class StyledControls : public test::ScreenTest {};

TEST_F(StyledControls, SliderTakesRangeColoursAndThumbFromItsDataSource) {
    auto data = std::make_shared<SliderData>();
    auto slider = std::make_shared<ZSlider>(data);
    EXPECT_EQ(slider->minimumValue(), 0);
    EXPECT_EQ(slider->maximumValue(), 80);
    EXPECT_EQ(slider->minimumTrackTintColor(), ZColor::evergreen06());
    EXPECT_EQ(slider->maximumTrackTintColor(), ZBackgroundColor::primary());
    EXPECT_FALSE(slider->thumbImage(UIControl::State::normal)) << "the platform's thumb";

    // Turning the direction swaps the two track colours. The image is 10 by 10 and the view 24 by
    // 24, so the size of the resulting thumb tells which of them was used.
    data->towards = ZSliderDirection::right;
    data->image = imageWithColor(ZColor::black(), {10, 10});
    data->view = std::make_shared<ZUIView>(CGRect(0, 0, 24, 24));
    data->view->setBackgroundColor(ZColor::evergreen06());
    auto right = std::make_shared<ZSlider>(data);
    EXPECT_EQ(right->minimumTrackTintColor(), ZBackgroundColor::primary());
    EXPECT_EQ(right->maximumTrackTintColor(), ZColor::evergreen06());
    auto thumb = right->thumbImage(UIControl::State::normal);
    ASSERT_TRUE(thumb);
    EXPECT_NE(thumb, data->image) << "the rendered view wins over the image";
    EXPECT_EQ(thumb->size(), (CGSize{24, 24}));
    // The same image object serves both states, so the thumb does not change while it is held.
    EXPECT_EQ(right->thumbImage(UIControl::State::highlighted), thumb);
}

TEST_F(StyledControls, CollectionViewHidesIndicatorsOnWhite) {
    auto collection = std::make_shared<ZCollectionView>(CGRect(0, 0, 100, 100),
                                                        std::make_shared<UICollectionViewFlowLayout>());
    EXPECT_FALSE(collection->showsVerticalScrollIndicator());
    EXPECT_FALSE(collection->showsHorizontalScrollIndicator());
    EXPECT_EQ(collection->backgroundColor(), ZBackgroundColor::white());
    EXPECT_EQ(collection->frame(), CGRect(0, 0, 100, 100));
}

}  // namespace
}  // namespace vyn
