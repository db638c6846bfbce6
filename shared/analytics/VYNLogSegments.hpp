#pragma once

#include "foundation/NotificationValue.hpp"

namespace vyn {

// Builds the event map of a diagnostic event.
class VYNLogSegments {
public:
    static const VYNLogSegments& shared();

    // {"message": message, "tag": tag, "timestamp": timestamp}, in that order, values unchanged.
    NotificationValue::Dictionary createEventDictionary(NotificationValue timestamp, NotificationValue tag,
                                                        NotificationValue message) const;
};

}  // namespace vyn
