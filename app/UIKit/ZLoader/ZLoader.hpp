#pragma once

#include <memory>
#include <string>

#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

// The full-screen wait indicator: a dimmed layer with a white card in its middle (96 points narrower than
// the layer, 1.6 times as wide as high) playing the loader animation, with up to three lines of text over its
// upper part. Its size comes from constraints only. Main thread only.
class ZLoader : public ZUIView {
public:
    // Whatever the frame, the loader starts from a zero frame.
    explicit ZLoader(const CGRect& frame = CGRect::zero());

    // Starts loading the animation (decoded again on every call; the card keeps its previous image until
    // then) and shows the text.
    virtual void config(const std::string& text);

    const std::shared_ptr<ZUIView>& bgView() const { return bgView_; }
    const std::shared_ptr<ZLabel>& label() const { return label_; }
    const std::shared_ptr<ZImageView>& imageView() const { return imageView_; }

private:
    void setupView();
    void createBgView();
    void createImageView();
    void createLabel();

    std::shared_ptr<ZUIView> bgView_;
    std::shared_ptr<ZLabel> label_;
    std::shared_ptr<ZImageView> imageView_;
};

}  // namespace vyn
