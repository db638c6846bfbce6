/*
 * Builds the settings form, loads its values and saves them. Loading runs from viewDidLoad through
 * the view model to config(), which copies the values into the views. Edits go the other way:
 * segment taps and picked places reach the view model at once, whereas the brand stays in the text
 * field until a save or a refill. Saving checks both places, writes the store, sends the request
 * and pops the screen on success. A failed load puts an error view over the form area, and a
 * failed save shows a sheet.
 */
#include "Home/Setting/SettingVC.hpp"

#include "Home/Setting/Location/SearchMapLocationVC.hpp"
#include "Home/Setting/View/SettingAddressView.hpp"
#include "Location/VYNLocationManager.hpp"
#include "Trip/VYNTripErrorVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/ErrorView/CarErrorVM.hpp"
#include "UIKit/ErrorView/RUKErrorView.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "foundation/NotificationCenter.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {
namespace {

// A saved place's start position, when it has one: both halves present and neither 0.
std::optional<CLLocationCoordinate2D> positionOf(
    const std::shared_ptr<VynCoreVYNSettingGeofenceData>& place) {
    // The null tests come before the reads because either half may be absent. A place with
    // latitude 12.9 and longitude 0 yields nothing, so the map's start falls through to the
    // device's position.
    if (!place || !place->lat() || !place->lng() || *place->lat() == 0 || *place->lng() == 0) {
        return std::nullopt;
    }
    return CLLocationCoordinate2D{*place->lat(), *place->lng()};
}

// Both coordinates of a place to save.
bool isComplete(const std::shared_ptr<VynCoreVYNSettingGeofenceData>& place) {
    // Presence is what the dereferences in handleSubmitButton rely on; the address text may be
    // absent, as it is read with a fallback.
    return place && place->lat() && place->lng();
}

}  // namespace

SettingVC::SettingVC() = default;

std::shared_ptr<SettingVC> SettingVC::sharedSelf() {
    // shared_from_this needs a shared_ptr to own the screen already, so this must not be called
    // from a constructor. Its first use here comes from viewDidLoad.
    return std::static_pointer_cast<SettingVC>(shared_from_this());
}

void SettingVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    // The views must exist before the fetch, since its answer either fills them through config()
    // or places an error view relative to the navigation bar.
    setupViews();
    fetchSettings();
}

void SettingVC::setupViews() {
    // The order matters: the scroll view hangs from the bar, and each form view below the first
    // label is pinned to the one created just before it. Moving a call up would dereference a
    // pointer that is still null.
    createNavBar();
    createScrollView();
    createAddressHeaderLabel();
    createHomeAddressView();
    createOfficeAddressView();
    createVehicleHeaderLabel();
    createSegmentControl();
    createTextField();
    createSubmitButton();
    // Registered after the views exist because keyboardObservingScrollView() dereferences
    // scrollView_.
    addKeyboardObservers(NotificationCenter::defaultCenter());
}

void SettingVC::createNavBar() {
    navBar_ = addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::backPresentedDark}, true);
}

void SettingVC::createScrollView() {
    scrollView_ = std::make_shared<UIScrollView>(CGRect::zero());
    // Behind the bar, so that the error state (put just behind the bar) covers it and takes the taps.
    view()->insertSubviewBelow(scrollView_, navBar_.get());
    setLeadingConstraint(*scrollView_, *navBar_);
    setTrailingConstraint(*scrollView_, *navBar_);
    setBelowView(*scrollView_, *navBar_);
    setBottomConstraint(*scrollView_, *view());

    scrollContentView_ = std::make_shared<ZUIView>(CGRect::zero());
    scrollView_->addSubview(scrollContentView_);
    // Pinning the content to the scroll view lets the content define the scrollable size; the
    // equal width then leaves only the vertical direction to scroll.
    setConstraintEqualTo(*scrollContentView_, *scrollView_);
    setSameWidthConstraint(*scrollContentView_, *scrollView_);
    // Hidden until config() has values to show, so a first load, or its failure, does not reveal
    // an empty form.
    zHide(*scrollContentView_);
}

void SettingVC::createAddressHeaderLabel() {
    addressHeaderLabel_ = std::make_shared<ZLabel>(ZFontType::title1);
    scrollContentView_->addSubview(addressHeaderLabel_);
    setTopConstraint(*addressHeaderLabel_, *scrollContentView_, ZConstants::Padding::k16);
    setSameLeadingTrailingConstraints(*addressHeaderLabel_, *scrollContentView_, ZConstants::Padding::k16);
}

void SettingVC::createHomeAddressView() {
    homeAddressView_ = std::make_shared<SettingAddressView>(VynCoreZAddressType::home());
    homeAddressView_->setDelegate(sharedSelf());
    scrollContentView_->addSubview(homeAddressView_);
    setBelowView(*homeAddressView_, *addressHeaderLabel_);
    setSameLeadingTrailingConstraints(*homeAddressView_, *scrollContentView_);
}

void SettingVC::createOfficeAddressView() {
    officeAddressView_ = std::make_shared<SettingAddressView>(VynCoreZAddressType::work());
    officeAddressView_->setDelegate(sharedSelf());
    scrollContentView_->addSubview(officeAddressView_);
    setSameConstraintViewBelowView(*officeAddressView_, *homeAddressView_,
                                   rawValue(ZConstants::Padding::k16));
}

void SettingVC::createVehicleHeaderLabel() {
    vehicleHeaderLabel_ = std::make_shared<ZLabel>(ZFontType::title1);
    scrollContentView_->addSubview(vehicleHeaderLabel_);
    setBelowView(*vehicleHeaderLabel_, *officeAddressView_, rawValue(ZConstants::Padding::k16));
    setSameLeadingTrailingConstraints(*vehicleHeaderLabel_, *scrollContentView_, ZConstants::Padding::k16);
}

void SettingVC::createSegmentControl() {
    // Gets no segments here because the titles arrive with the fetched settings.
    segmentControl_ = std::make_shared<ZCustomSegmentControl>(ZCustomSegmentControlType::light);
    segmentControl_->delegate = sharedSelf();
    scrollContentView_->addSubview(segmentControl_);
    setSameConstraintViewBelowView(*segmentControl_, *vehicleHeaderLabel_,
                                   rawValue(ZConstants::Padding::k16));
    setHeightConstraint(*segmentControl_, rawValue(ZConstants::SegmentControlHeight::primary));
}

void SettingVC::createTextField() {
    textField_ = std::make_shared<ZTextField>(ZTextFieldType::outlined);
    scrollContentView_->addSubview(textField_);
    setSameConstraintViewBelowView(*textField_, *segmentControl_, rawValue(ZConstants::Padding::k16));
}

void SettingVC::createSubmitButton() {
    submitButton_ = std::make_shared<ZFlatButton>(ZFlatButtonType::primary);
    submitButton_->addTarget(this, &SettingVC::handleSubmitButton, UIControl::Event::touchDown);
    scrollContentView_->addSubview(submitButton_);
    setSameConstraintViewBelowView(*submitButton_, *textField_, rawValue(ZConstants::Padding::k16));
    // Closes the vertical chain from the first label down to the content's bottom edge, from which
    // the scroll view derives its content height. A view added below the button would have to take
    // over this constraint.
    setBottomConstraint(*submitButton_, *scrollContentView_, ZConstants::Padding::k16);
}

void SettingVC::fetchSettings() {
    // This method also serves as the retry action, so an error left by the previous attempt is
    // removed before the loader appears.
    hideZError();
    showHUD(*this);
    // The weak capture lets the screen be released while the request is still running; the answer
    // is then dropped.
    std::weak_ptr<SettingVC> weakSelf = sharedSelf();
    viewModel_->fetchData([weakSelf](std::shared_ptr<ZError> error) {
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        // The loader goes first on both outcomes, so neither the error view nor the form is left
        // underneath it.
        hideHUD(*self);
        if (error) {
            // The retry captures the screen weakly as well: the error is handed to a view this
            // screen shows, so a strong capture could form an ownership cycle.
            error->setAction([weakSelf] {
                if (const auto screen = weakSelf.lock()) {
                    screen->fetchSettings();
                }
            });
            self->showErrorView(std::move(error));
            return;
        }
        self->config();
    });
}

void SettingVC::showErrorView(std::shared_ptr<ZError> error) {
    showZError(std::make_shared<VYNTripErrorVM>(std::move(error)), *navBar_);
}

void SettingVC::config() {
    // Runs after a load and again after a pick, so it has to stay repeatable. It overwrites what
    // the views show, which means an edit living only in a view must be copied to the view model
    // beforehand.
    zShow(*scrollContentView_);
    homeAddressView_->config(SettingAddressSelectorType::home(viewModel_->homeAddress()));
    officeAddressView_->config(SettingAddressSelectorType::office(viewModel_->officeAddress()));
    if (navBar_) {
        navBar_->config(viewModel_->navHeaderText(), "");
    }
    addressHeaderLabel_->setText(viewModel_->addressessText());
    vehicleHeaderLabel_->setText(viewModel_->vehicleDetailsText());
    submitButton_->setText(viewModel_->submitButtonText());
    // The control reads the segment at its selection, so it gets titles only when there are some.
    if (const auto titles = viewModel_->segmentData(); !titles.empty()) {
        segmentControl_->config(titles, viewModel_->segmentDefaultIndex());
    }
    textField_->setText(viewModel_->carBrand());
    textField_->setPlaceholder(viewModel_->textFieldPlaceHolder());
}

void SettingVC::zSegmentContol(ZCustomSegmentControl&, int itemSelectedAt) {
    // Stored at once, so a later refill keeps the choice and a save can read it from the view
    // model.
    viewModel_->setSegmentDefaultIndex(itemSelectedAt);
}

void SettingVC::carAddressSelectionTVC(SettingAddressView&,
                                       const std::shared_ptr<VynCoreZAddressType>& didTapOnCta) {
    // The start is chosen in steps: the place held by the view model, then the device's current
    // location, then this default. With no home place and no known location, the map opens at
    // 12.972442, 77.580643. A type other than home or work goes straight to the default.
    CLLocationCoordinate2D start{viewModel_->defaultLat(), viewModel_->defaultLng()};
    // Shared pointers are compared here, so a match needs the very same type object, not an equal
    // one.
    const bool isWork = didTapOnCta == VynCoreZAddressType::work();
    if (isWork || didTapOnCta == VynCoreZAddressType::home()) {
        if (const auto saved =
                positionOf(isWork ? viewModel_->officeGeofence() : viewModel_->homeGeofence())) {
            start = *saved;
        } else if (const auto current = VYNLocationManager::shared()->currentLocation()) {
            start = current->coordinate();
        }
    }
    // The type travels with the picker and comes back in searchMapLocationVC, where it decides
    // which place is replaced.
    const auto picker =
        std::make_shared<SearchMapLocationVC>(std::make_shared<SearchMapLocationVM>(start, didTapOnCta));
    picker->setDelegate(sharedSelf());
    pushVC(*this, picker, true);
}

void SettingVC::searchMapLocationVC(SearchMapLocationVC&, const LocationAddress& didSelectAddress,
                                    const std::shared_ptr<VynCoreZAddressType>& addressType) {
    popVC(*this, false, true);
    // Only the view model changes on a pick; nothing is stored or sent until the driver saves.
    const auto place = std::make_shared<VynCoreVYNSettingGeofenceData>(
        didSelectAddress.lat.value_or(0), didSelectAddress.lng.value_or(0),
        didSelectAddress.completeAddress(), addressType);
    if (addressType == VynCoreZAddressType::work()) {
        viewModel_->setOfficeGeofence(place);
    } else if (addressType == VynCoreZAddressType::home()) {
        viewModel_->setHomeGeofence(place);
    }
    // config() refills the field from the view model: keep what the driver typed.
    viewModel_->setCarBrand(brandText());
    config();
}

std::string SettingVC::brandText() const {
    return textField_->textField()->text();
}

void SettingVC::handleSubmitButton() {
    // Checked first because the lines below dereference all four coordinates and the request needs
    // both places.
    if (!hasBothPlaces()) {
        showErrorSheet(viewModel_->missingPlaceError());
        return;
    }
    const auto& home = viewModel_->homeGeofence();
    const auto& office = viewModel_->officeGeofence();
    // The store is written before the request goes out, so these values do not wait for the
    // server's answer.
    VynCoreVYNStorage().setUserHomeLat(*home->lat());
    VynCoreVYNStorage().setUserHomeLng(*home->lng());
    VynCoreVYNStorage().setUserHomeAddress(home->address().value_or(""));
    VynCoreVYNStorage().setUserWorkLat(*office->lat());
    VynCoreVYNStorage().setUserWorkLng(*office->lng());
    VynCoreVYNStorage().setUserWorkAddress(office->address().value_or(""));
    const auto brand = brandText();
    // An empty brand leaves the stored name as it was, but the empty text is still sent.
    if (!brand.empty()) {
        VynCoreVYNStorage().setUserCarName(brand);
    }
    // There is no title when the index names no offered type, for instance while the list is
    // empty; the stored car type then stays.
    if (const auto title = viewModel_->selectedTitle()) {
        VynCoreVYNStorage().setUserCarType(*title);
    }
    updateSettings(brand);
}

void SettingVC::updateSettings(const std::string& brandMake) {
    // Must precede the call, because updateVehicleData can answer before it returns: with no
    // offered types, index 0 is already out of range and the default error comes back at once. A
    // loader shown afterwards would stay up.
    showHUD(*this);
    std::weak_ptr<SettingVC> weakSelf = sharedSelf();
    viewModel_->updateVehicleData(brandMake, [weakSelf](std::shared_ptr<ZError> error) {
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        hideHUD(*self);
        if (error) {
            self->showErrorSheet(std::move(error));
            return;
        }
        // Reached only on success, so a refused save leaves the form and its edits on screen.
        popVC(*self, false, true);
    });
}

void SettingVC::showErrorSheet(std::shared_ptr<ZError> error) {
    const auto card = std::make_shared<RUKErrorView>(std::make_shared<CarErrorVM>(std::move(error)));
    // Needed for the sheet's retry to reach didTapSecondaryActionButton.
    card->setDelegate(sharedSelf());
    presentSheetViewController(ZSheetType::error, card);
}

void SettingVC::presentSheetViewController(ZSheetType type, std::shared_ptr<RUKErrorView> content) {
    const auto sheet = ZSheetViewController::create(type, std::move(content));
    presentViewController(*this, sheet, sheet->modalPresentationStyle(), true);
}

// "Try Again" saves once more only when there is something to save: with a place missing the sheet just
// closes, so that the driver can pick it.
void SettingVC::didTapSecondaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>&) {
    std::weak_ptr<SettingVC> weakSelf = sharedSelf();
    // The retry waits for the dismissal to finish because handleSubmitButton may present another
    // sheet, and UIKit does not present from a screen that is still presenting one.
    dismissVC(*this, true, [weakSelf] {
        const auto self = weakSelf.lock();
        if (self && self->hasBothPlaces()) {
            self->handleSubmitButton();
        }
    });
}

bool SettingVC::hasBothPlaces() const {
    return isComplete(viewModel_->homeGeofence()) && isComplete(viewModel_->officeGeofence());
}

}  // namespace vyn
