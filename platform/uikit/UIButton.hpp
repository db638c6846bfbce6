#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/NSAttributedString.hpp"
#include "uikit/UIControl.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIImageView.hpp"
#include "uikit/UILabel.hpp"

namespace vyn {

// A control with a title and an image per state. What it shows follows its state: the value set for
// that exact state, else (when highlighted) for the state without the highlight, else for normal. The
// title label and image view are made when first needed and are subviews of the button.
class UIButton : public UIControl {
public:
    enum class ButtonType { custom, system };
    using State = UIControl::State;

    explicit UIButton(const CGRect& frame = CGRect::zero());
    explicit UIButton(ButtonType type);

    ButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, State state);
    std::optional<std::string> title(State state) const;
    void setTitleColor(std::optional<UIColor> color, State state);
    std::optional<UIColor> titleColor(State state) const;
    void setAttributedTitle(std::optional<NSAttributedString> title, State state);
    std::optional<NSAttributedString> attributedTitle(State state) const;
    void setImage(std::shared_ptr<UIImage> image, State state);
    std::shared_ptr<UIImage> image(State state) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, State state);
    std::shared_ptr<UIImage> backgroundImage(State state) const;

    std::optional<std::string> currentTitle() const { return title(state()); }
    UIColor currentTitleColor() const;
    std::optional<NSAttributedString> currentAttributedTitle() const { return attributedTitle(state()); }
    std::shared_ptr<UIImage> currentImage() const { return image(state()); }

    // Made on first use.
    UILabel& titleLabel();
    UIImageView& imageView();

    UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(const UIEdgeInsets& insets);
    UIEdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const UIEdgeInsets& insets);
    UIEdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const UIEdgeInsets& insets);

    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void stateDidChange() override;

private:
    template <class T>
    static const T* lookUp(const std::map<std::uint32_t, T>& values, State state);
    void refresh();

    ButtonType type_ = ButtonType::custom;
    std::map<std::uint32_t, std::string> titles_;
    std::map<std::uint32_t, UIColor> titleColors_;
    std::map<std::uint32_t, NSAttributedString> attributedTitles_;
    std::map<std::uint32_t, std::shared_ptr<UIImage>> images_;
    std::map<std::uint32_t, std::shared_ptr<UIImage>> backgroundImages_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIImageView> imageView_;
    UIEdgeInsets contentEdgeInsets_;
    UIEdgeInsets titleEdgeInsets_;
    UIEdgeInsets imageEdgeInsets_;
};

}  // namespace vyn
