/*
 * Declares a screen that owns its view model and views and is itself the delegate of its address
 * rows, segment control, map picker and error sheet. The segment control and the picker report
 * changes that go into the view model, and config() carries values back to the views. The views
 * are null until viewDidLoad runs the create methods through setupViews. Asynchronous answers hold
 * the screen weakly through sharedSelf(), so an instance must be owned by a shared_ptr.
 */
#pragma once

#include <memory>
#include <string>

#include "Home/Setting/Location/SearchMapLocationVCDelegate.hpp"
#include "Home/Setting/SettingVM.hpp"
#include "Home/Setting/View/SettingAddressViewDelegate.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetType.hpp"
#include "UIKit/ErrorView/RUKErrorViewDelegate.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/Protocols/ZScrollViewKeyboardObserving.hpp"
#include "UIKit/SegmentControl/ZCustomSegmentControl.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {

class RUKErrorView;
class SettingAddressView;
class ZError;
class ZFlatButton;
class ZLabel;
class ZTextField;
class ZUIView;

// The settings screen: the home and office places (each picked on the map), the vehicle type and the
// brand and make. "Save & Exit" writes them to the key-value store, sends them to the server and closes the
// screen once the server accepts them. It must sit in a navigation controller. Main thread only.
class SettingVC : public ZBaseViewController,
                  public ZScrollViewKeyboardObserving,
                  public ZErrorPresenterProtocol,
                  public ZCustomSegmentControlDelegate,
                  public SettingAddressViewDelegate,
                  public SearchMapLocationVCDelegate,
                  public RUKErrorViewDelegate {
public:
    SettingVC();

    void viewDidLoad() override;

    // Save, on touch-down of the button.
    virtual void handleSubmitButton();

    // Valid only once createScrollView has run, since it dereferences the pointer.
    UIScrollView& keyboardObservingScrollView() override { return *scrollView_; }
    // Records the index and refreshes no view.
    void zSegmentContol(ZCustomSegmentControl& control, int itemSelectedAt) final;
    void carAddressSelectionTVC(SettingAddressView& view,
                                const std::shared_ptr<VynCoreZAddressType>& didTapOnCta) final;
    // Replaces the place of the given type and refills the form; a type other than home or work
    // changes neither place.
    void searchMapLocationVC(SearchMapLocationVC& picker, const LocationAddress& didSelectAddress,
                             const std::shared_ptr<VynCoreZAddressType>& addressType) final;
    // "Try Again" closes the sheet and saves again.
    void didTapSecondaryActionButton(RUKErrorView& view, const std::shared_ptr<ZError>& error) final;
    // The screen takes no action on the primary button; retrying belongs to the secondary one.
    void didTapPrimaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>&) final {}

    // Never null: the view model is created with the screen and the pointer is const.
    const std::shared_ptr<SettingVM>& viewModel() const { return viewModel_; }
    // This getter and the view getters below return null before viewDidLoad.
    const std::shared_ptr<ZNavBar<RUKNavBarDataSource>>& navBar() const { return navBar_; }
    const std::shared_ptr<SettingAddressView>& homeAddressView() const { return homeAddressView_; }
    const std::shared_ptr<SettingAddressView>& officeAddressView() const { return officeAddressView_; }
    const std::shared_ptr<ZLabel>& addressHeaderLabel() const { return addressHeaderLabel_; }
    const std::shared_ptr<ZLabel>& vehicleHeaderLabel() const { return vehicleHeaderLabel_; }
    const std::shared_ptr<ZTextField>& textField() const { return textField_; }
    const std::shared_ptr<ZCustomSegmentControl>& segmentControl() const { return segmentControl_; }
    const std::shared_ptr<ZFlatButton>& submitButton() const { return submitButton_; }
    const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<ZUIView>& scrollContentView() const { return scrollContentView_; }

protected:
    // An override that skips or reorders the create methods must still provide the views that
    // later ones attach to.
    virtual void setupViews();
    virtual void createNavBar();
    virtual void createScrollView();
    virtual void createAddressHeaderLabel();
    virtual void createHomeAddressView();
    virtual void createOfficeAddressView();
    virtual void createVehicleHeaderLabel();
    virtual void createSegmentControl();
    virtual void createTextField();
    virtual void createSubmitButton();
    // Fills every view from the view model.
    virtual void config();
    // Used for a failed load, when the form may have nothing to show yet. A failed save goes
    // through showErrorSheet instead, which leaves the form in place.
    virtual void showErrorView(std::shared_ptr<ZError> error);
    virtual void showErrorSheet(std::shared_ptr<ZError> error);
    virtual void presentSheetViewController(ZSheetType type, std::shared_ptr<RUKErrorView> content);

private:
    void fetchSettings();
    // Relies on handleSubmitButton having checked the places and written the store; it only sends
    // the values and handles the answer.
    void updateSettings(const std::string& brandMake);
    std::string brandText() const;
    bool hasBothPlaces() const;
    std::shared_ptr<SettingVC> sharedSelf();

    std::shared_ptr<SettingAddressView> homeAddressView_;
    std::shared_ptr<SettingAddressView> officeAddressView_;
    std::shared_ptr<ZLabel> addressHeaderLabel_;
    std::shared_ptr<ZLabel> vehicleHeaderLabel_;
    std::shared_ptr<ZTextField> textField_;
    std::shared_ptr<ZCustomSegmentControl> segmentControl_;
    std::shared_ptr<ZFlatButton> submitButton_;
    std::shared_ptr<UIScrollView> scrollView_;
    // Parent of the form's views, so hiding it alone blanks the form while the bar and the scroll
    // view stay in place.
    std::shared_ptr<ZUIView> scrollContentView_;
    // Lives with the screen, so places picked but not saved do not carry over to a new instance.
    const std::shared_ptr<SettingVM> viewModel_ = std::make_shared<SettingVM>();
    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
};

}  // namespace vyn
