#pragma once

namespace vyn {

// The map's own controls. Main thread only.
class GMSUISettings {
public:
    // Whether the my-location button shows (it needs the my-location layer too).
    bool myLocationButton() const { return myLocationButton_; }
    void setMyLocationButton(bool shows) { myLocationButton_ = shows; }

private:
    bool myLocationButton_ = false;
};

}  // namespace vyn
