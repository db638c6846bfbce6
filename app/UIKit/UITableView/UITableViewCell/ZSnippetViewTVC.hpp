#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Fonts/ZIcon.hpp"
#include "UIKit/UITableView/UITableViewCell/ZSnippetViewTVCDelegate.hpp"
#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

// A table row showing the large list snippet, 16 points in from both sides and 12 below the top and above
// the bottom hairline. A tap anywhere on the snippet reaches the delegate with the row it was configured
// for. Main thread only.
class ZSnippetViewTVC : public ZTableViewCell {
public:
    struct Configuration {
        ZSnippetViewType type;
        ZFontType titleFont;
        ZFontType subtitleFont;
    };

    explicit ZSnippetViewTVC(CellStyle style = CellStyle::defaultStyle,
                             std::optional<std::string> reuseIdentifier = std::nullopt);

    // What the snippet is built with; each kind of snippet row answers its own.
    virtual Configuration snippetViewConfiguration() const;

    ZSnippetView& snippetView() const { return *snippetView_; }
    std::shared_ptr<ZSnippetViewTVCDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZSnippetViewTVCDelegate> delegate) { delegate_ = std::move(delegate); }

    virtual void config(std::shared_ptr<UIImage> image, const std::string& title,
                        const std::optional<std::string>& subtitle,
                        const std::optional<std::string>& linkText, const IndexPath& indexPath);
    virtual void config(ZIcon icon, const std::string& title, const std::optional<std::string>& subTitle,
                        const std::optional<std::string>& linkText, const IndexPath& indexPath);
    virtual void config(const std::string& imageUrl, const std::string& title,
                        const std::optional<std::string>& subTitle, const IndexPath& indexPath);

    // The tap recogniser's action.
    virtual void snippetViewTapped();

    void prepareForReuse() override;

protected:
    // Constructors run before a subclass exists, so a subclass hands its configuration in.
    ZSnippetViewTVC(const Configuration& configuration, CellStyle style,
                    std::optional<std::string> reuseIdentifier);

private:
    void setupView(const Configuration& configuration);

    std::shared_ptr<ZSnippetView> snippetView_;
    std::weak_ptr<ZSnippetViewTVCDelegate> delegate_;
};

}  // namespace vyn
