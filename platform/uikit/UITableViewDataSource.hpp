/*
 * Declares the questions a table asks about its content. An implementer must supply row counts and
 * cells; the other answers have defaults: one section, editable rows and no titles.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "uikit/IndexPath.hpp"

namespace vyn {

// Forward declarations suffice for references and shared_ptr, and UITableView.hpp includes this
// header, so including it back would be circular.
class UITableView;
class UITableViewCell;

// Tells a table what it shows: sections, rows and the cell of each row.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual int numberOfSections(UITableView&) { return 1; }
    virtual int tableViewNumberOfRowsInSection(UITableView& tableView, int section) = 0;
    virtual std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& tableView,
                                                                   const IndexPath& indexPath) = 0;
    virtual bool tableViewCanEditRowAt(UITableView&, const IndexPath&) { return true; }
    virtual std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, int) {
        return std::nullopt;
    }
    virtual std::optional<std::string> tableViewTitleForFooterInSection(UITableView&, int) {
        return std::nullopt;
    }
};

}  // namespace vyn
