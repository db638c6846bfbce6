/*
 * Fills one dequeued drop-down row from a country, with an empty string for a name, flag address
 * or prefix the country lacks.
 */
#include "LoginAndSignup/Mobile/View/CountryDropDownCell.hpp"

#include "UIKit/CustomView/ZDropDown/ZDropDownTVC.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"

namespace vyn {

std::shared_ptr<ZTableViewCell> countryDropDownCell(ZTableView& tableView, const IndexPath& indexPath,
                                                    const VynCoreVYNLoginPhoneCountryVO* country) {
    auto cell = dequeueCell<ZDropDownTVC>(tableView, indexPath);
    // A null country still yields a cell for the index; it is just not configured here.
    if (country != nullptr) {
        cell->config(country->country().value_or(""), country->flagUrl().value_or(""),
                     country->prefix().value_or(""));
    }
    return cell;
}

}  // namespace vyn
