#pragma once

#include <concepts>
#include <memory>

#include "UIKit/CustomView/ZSheetViewController/ZSheetErrorProtocol.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetType.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewControllerDelegate.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UIViewControllerTransitioning.hpp"

namespace vyn {

class ZIconButton;
class ZSeparator;
class ZUIView;

// The modal bottom sheet: one content view in a white panel on the bottom edge, over a dimmed backdrop,
// with a round close button floating 16 points above the panel's trailing corner and a rule along the
// panel's top coloured by the sheet's type. It brings its own transitions: the backdrop fades in, then the
// panel springs up and the close button appears; on closing the panel slides down and the backdrop fades.
// Only the close button closes it from its own side. Main thread only.
class ZSheetViewController : public ZBaseViewController, public UIViewControllerTransitioningDelegate {
    struct Passkey {};

public:
    // A sheet is made through create, which also makes it its own transitioning delegate.
    template <class Content>
    requires std::derived_from<Content, UIView> && std::derived_from<Content, ZSheetErrorProtocol>
    static std::shared_ptr<ZSheetViewController> create(ZSheetType sheetType,
                                                        std::shared_ptr<Content> content) {
        auto sheet = std::make_shared<ZSheetViewController>(Passkey{}, sheetType, content, content);
        sheet->config();
        return sheet;
    }
    ZSheetViewController(Passkey, ZSheetType sheetType, std::shared_ptr<UIView> contentView,
                         std::shared_ptr<ZSheetErrorProtocol> content);

    // The room a sheet's content may take: the screen less the bar, both safe areas and 16 points.
    static CGFloat maxHeight();

    const std::shared_ptr<ZUIView>& containerView() const { return containerView_; }
    const std::shared_ptr<ZIconButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ZUIView>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<ZSeparator>& topSeparator() const { return topSeparator_; }
    ZSheetType type() const { return type_; }
    std::shared_ptr<ZSheetViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZSheetViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::shared_ptr<UITextField>& textField() const { return textField_; }
    void setTextField(std::shared_ptr<UITextField> textField) { textField_ = std::move(textField); }

    virtual void closeButtonTapped();
    // Resigns the text field, dismisses, and then tells the delegate with the content's record.
    virtual void handleBackOrDismiss();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        UIViewController& presented, UIViewController& presenting, UIViewController& source) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        UIViewController& dismissed) override;

private:
    void config();
    void setup();
    void configure();
    void configureContentView(const std::shared_ptr<UIView>& content);
    void createBackgroundView();
    void createContainerView();
    void createTopSeparator();
    void createCloseButton();

    std::shared_ptr<ZUIView> containerView_;
    std::shared_ptr<ZSeparator> topSeparator_;
    std::shared_ptr<ZIconButton> closeButton_;
    std::shared_ptr<ZUIView> backgroundView_;
    ZSheetType type_ = ZSheetType::normal;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<ZSheetErrorProtocol> content_;
    std::weak_ptr<ZSheetViewControllerDelegate> delegate_;
    std::shared_ptr<UITextField> textField_;
};

}  // namespace vyn
