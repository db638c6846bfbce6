#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/UITableView/ZTableSectionHeaderView.hpp"
#include "uikit/IndexPath.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"

namespace vyn {

class VynCoreVYNTripVM;
class ZError;

// The past-trips list's data: one section of display rows, kept by the shared-logic trip view model.
// Main thread only.
class VYNTripListVM {
public:
    using Completion = std::function<void(std::shared_ptr<ZError>)>;

    VYNTripListVM();

    const std::shared_ptr<VynCoreVYNTripVM>& vm() const { return vm_; }

    // Fetches the trips; the completion gets the failure or nullptr, once, later.
    void fetchTripList(Completion completion);

    virtual ~VYNTripListVM() = default;
    virtual std::string navBarTitle() const;
    virtual int numberOfSections() const { return 1; }
    virtual int numberOfRowsInSection(int section) const;
    virtual std::optional<std::string> titleForSectionAtIndex(int /*section*/) const { return ""; }
    virtual ZTableSectionHeaderStyle headerStyleForSectionAtIndex(int /*section*/) const {
        return ZTableSectionHeaderStyle::small;
    }
    virtual std::shared_ptr<VynCoreKLPTripData> dataForIndexPath(const IndexPath& indexPath) const;
    virtual bool showEmptyView() const { return false; }

private:
    std::shared_ptr<VynCoreVYNTripVM> vm_;
};

}  // namespace vyn
