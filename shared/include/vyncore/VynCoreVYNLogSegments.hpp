#pragma once

#include <memory>

#include "foundation/NotificationValue.hpp"
#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreMutableDictionary.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

// Builds the event map of a diagnostic event.
class VynCoreVYNLogSegments final : public VynCoreSingleton<VynCoreVYNLogSegments> {
public:
    static std::shared_ptr<VynCoreVYNLogSegments> vYNLogSegments() { return shared(); }

    // A new map {"message", "tag", "timestamp"}, in that order, with the values unchanged.
    VynCoreMutableDictionary createEventDictionaryTimestamp(NotificationValue timestamp,
                                                            NotificationValue tag,
                                                            NotificationValue message) const;

    explicit VynCoreVYNLogSegments(Token) {}
};

}  // namespace vyn
