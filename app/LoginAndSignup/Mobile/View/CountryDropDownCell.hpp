#pragma once

#include <memory>

#include "uikit/IndexPath.hpp"

namespace vyn {

class VynCoreVYNLoginPhoneCountryVO;
class ZTableView;
class ZTableViewCell;

// A row of a country drop-down: the country's name, its flag and its own dialling prefix.
std::shared_ptr<ZTableViewCell> countryDropDownCell(ZTableView& tableView, const IndexPath& indexPath,
                                                    const VynCoreVYNLoginPhoneCountryVO* country);

}  // namespace vyn
