#pragma once

#include <memory>
#include <string>

#include "corelocation/CLLocationCoordinate2D.hpp"
#include "foundation/NSObject.hpp"

namespace vyn {

// An area the location services watch for the app, known by its identifier: monitoring a region with the
// identifier of one already monitored replaces it.
class CLRegion : public NSObject {
public:
    const std::string& identifier() const { return identifier_; }

    // Whether crossing into / out of the region is reported; both on by default.
    bool notifyOnEntry() const { return notifyOnEntry_; }
    void setNotifyOnEntry(bool notify) { notifyOnEntry_ = notify; }
    bool notifyOnExit() const { return notifyOnExit_; }
    void setNotifyOnExit(bool notify) { notifyOnExit_ = notify; }

    virtual bool contains(CLLocationCoordinate2D coordinate) const = 0;

protected:
    explicit CLRegion(std::string identifier) : identifier_(std::move(identifier)) {}

private:
    std::string identifier_;
    bool notifyOnEntry_ = true;
    bool notifyOnExit_ = true;
};

}  // namespace vyn
