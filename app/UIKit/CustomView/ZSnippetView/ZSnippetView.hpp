#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetViewDelegate.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetViewType.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Fonts/ZIcon.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "foundation/NSMutableAttributedString.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

class ZIconLabel;
class ZImageView;
class ZLabel;
class ZLinkButton;

// The kit's list-row block: a small square picture (or a glyph over it) at the leading edge and a text
// column of a title and the optional subtitle, tag and link rows beside it. A configuration takes an absent
// or empty row out of the column together with the gap before it, so the column always reads title,
// subtitle, tag, link. The snippet is never shorter than its picture. Main thread only.
class ZSnippetView : public ZUIView {
public:
    explicit ZSnippetView(ZSnippetViewType type = ZSnippetViewType::small,
                          ZFontType titleFont = ZFontType::body2,
                          ZFontType subtitleFont = ZFontType::caption);

    std::shared_ptr<ZSnippetViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZSnippetViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // A valid image address keeps the picture (nothing is fetched); an empty or unparsable one clears it.
    virtual void config(const std::string& imageUrl, const std::string& title,
                        const std::optional<std::string>& subtitle = std::nullopt,
                        const std::optional<std::string>& linkText = std::nullopt,
                        const UIColor& linkColor = ZLabelColor::accent(),
                        const std::optional<std::string>& tagText = std::nullopt);
    // The attributed title as given, without the kit's styling.
    virtual void config(const std::string& imageUrl, const NSMutableAttributedString& attributedTitle,
                        const std::optional<std::string>& subtitle,
                        const std::optional<std::string>& linkText,
                        const std::optional<std::string>& tagText);
    virtual void setTitleColor(const UIColor& color = ZLabelColor::primary());
    virtual void setSubTitleColor(const UIColor& color = ZLabelColor::inactive());
    virtual void setImageBackgroundColor(const UIColor& color = ZBackgroundColor::clear());
    // The main bundle's image of that name; none clears the picture.
    virtual void setImage(const std::string& name);
    virtual void setImage(std::shared_ptr<UIImage> image);
    // A 24-point glyph over the picture, which stays underneath.
    virtual void setIcon(ZIcon icon, const UIColor& color = ZIconColor::primary());
    virtual void configLabels(ZFontType titleFont, ZFontType subtitleFont, const UIColor& titleColor,
                              const UIColor& subtitleColor);
    virtual void setLinkButtonBackgroundColor(const UIColor& color);
    virtual void linkButtonTapped();
    // Picture 0 x 0 and no gap: the text starts at the leading edge.
    virtual void removeImageSizeAndPadding();
    // Empties every content and takes the optional rows out; styles and sizes stay.
    virtual void prepareForReuse();

    void layoutSubviews() override;

    const std::shared_ptr<UIStackView>& verticalStackView() const { return verticalStackView_; }
    const std::shared_ptr<ZImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ZIconLabel>& iconLabel() const { return iconLabel_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subTitleLabel() const { return subTitleLabel_; }
    const std::shared_ptr<ZLabel>& tagLabel() const { return tagLabel_; }
    const std::shared_ptr<ZLinkButton>& linkButton() const { return linkButton_; }

private:
    void setupViews(ZSnippetViewType type, ZFontType titleFont, ZFontType subtitleFont);
    void createImageView(ZSnippetViewType type);
    void createIconLabel();
    void createStackView(ZSnippetViewType type);
    void createTitleView(ZFontType titleFont);
    void createSubTitleView(ZFontType subtitleFont);
    void createTagLabel();
    void createLinkButton();
    void config(const std::string& imageUrl, const std::optional<std::string>& subtitle,
                const std::optional<std::string>& linkText, const UIColor& linkColor,
                const std::optional<std::string>& tagText);
    // Appends the row with its gap before it when `shown`; otherwise takes row and gap out.
    void placeRow(const std::shared_ptr<UIView>& row, bool shown, ZConstants::Padding gap);

    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subTitleLabel_;
    std::shared_ptr<ZImageView> imageView_;
    std::shared_ptr<ZIconLabel> iconLabel_;
    std::shared_ptr<ZLinkButton> linkButton_;
    std::shared_ptr<ZLabel> tagLabel_;
    std::shared_ptr<UIStackView> verticalStackView_;
    std::weak_ptr<ZSnippetViewDelegate> delegate_;
};

}  // namespace vyn
