/*
 * Turns a notification kind into the identifier and content that a request is built from. The kind
 * is a variant: an added region and a custom notification carry data of their own, while the
 * remaining kinds are plain enumerators whose texts come from one switch. Both public methods test
 * the two data-carrying alternatives first and treat what is left as Fixed.
 */
#include "NotificationService/LocalNotificationType.hpp"

#include "AnalyticsSuite/NumberDescription.hpp"

namespace vyn {
namespace {

struct FixedTexts {
    const char* identifier;
    const char* title;
    const char* body;
};

// The switch has no default, which lets a compiler warn about an enumerator without texts. The
// empty texts after it serve only a value outside the enum.
FixedTexts textsOf(LocalNotificationType::Fixed kind) {
    switch (kind) {
        case LocalNotificationType::Fixed::driveStarted:
            return {"driveStarted", "Trip Started", "It looks like you are in an automative"};
        case LocalNotificationType::Fixed::overSpeed:
            return {"overSpeed", "Trip Info", "It looks like you went over speed"};
        case LocalNotificationType::Fixed::locationInBackground:
            return {"locationInBackground", "Back ground", "Location from background detected"};
        case LocalNotificationType::Fixed::exitHome:
            return {"exitHome", "Exit home", "Location says you exited home"};
        case LocalNotificationType::Fixed::enterHome:
            return {"enterHome", "Enter home", "Location says you entered home"};
    }
    return {"", "", ""};
}

// A coordinate the notification does not carry is written "nil".
std::string degrees(const std::optional<CLLocationCoordinate2D>& coordinate,
                    double CLLocationCoordinate2D::*part) {
    // The member pointer picks latitude or longitude, so one helper serves both. Without a
    // coordinate the region body reads "Coordinates are lat: nil  long: nil".
    return coordinate ? numberDescription((*coordinate).*part) : "nil";
}

// Used by the custom kind and all fixed kinds, not just overSpeed.
const std::string kSpeedSound = "speed_msg.wav";

}  // namespace

std::string LocalNotificationType::identifier() const {
    if (std::holds_alternative<RegionAdded>(kind_)) {
        return "regionAdded";
    }
    if (std::holds_alternative<Custom>(kind_)) {
        return "custom";
    }
    // Only Fixed can remain here. An alternative added to the variant without its own test above
    // would make std::get throw std::bad_variant_access.
    return textsOf(std::get<Fixed>(kind_)).identifier;
}

UNMutableNotificationContent LocalNotificationType::content() const {
    UNMutableNotificationContent content;
    if (const auto* region = std::get_if<RegionAdded>(&kind_)) {
        content.setTitle("Region added");
        content.setBody(
            "Coordinates are lat: " + degrees(region->coordinates, &CLLocationCoordinate2D::latitude) +
            "  long: " + degrees(region->coordinates, &CLLocationCoordinate2D::longitude));
        content.setSound(UNNotificationSound::named("oh_my_god.mp3"));
        // Returns early so that the common sound at the end does not replace the region's own.
        return content;
    }
    if (const auto* custom = std::get_if<Custom>(&kind_)) {
        content.setTitle(custom->data.title());
        if (custom->data.subtitle()) {
            content.setSubtitle(*custom->data.subtitle());
        }
        content.setBody(custom->data.body());
    } else {
        const auto texts = textsOf(std::get<Fixed>(kind_));
        content.setTitle(texts.title);
        content.setBody(texts.body);
    }
    content.setSound(UNNotificationSound::named(kSpeedSound));
    return content;
}

}  // namespace vyn
