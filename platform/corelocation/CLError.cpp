/*
 * Builds location errors that carry a readable text, falling back to a fixed English sentence for
 * the code when the caller gives none.
 */
#include "corelocation/CLError.hpp"

namespace vyn {

namespace {

std::string describe(CLError::Code code) {
    switch (code) {
        case CLError::Code::locationUnknown:
            return "The location is unknown right now.";
        case CLError::Code::denied:
            return "Access to location services was denied.";
        case CLError::Code::network:
            return "The location network is unavailable.";
        case CLError::Code::regionMonitoringDenied:
            return "Region monitoring was denied.";
        case CLError::Code::regionMonitoringFailure:
            return "The region could not be monitored.";
        case CLError::Code::regionMonitoringSetupDelayed:
            return "Region monitoring could not start yet.";
    }
    // Reached for a value cast to Code that matches no enumerator.
    return "Location services failed.";
}

}  // namespace

// An empty string passed explicitly is treated like an omitted one and also gets the default text.
CLError::CLError(Code code, std::string description)
    : code_(code), description_(description.empty() ? describe(code) : std::move(description)) {}

}  // namespace vyn
