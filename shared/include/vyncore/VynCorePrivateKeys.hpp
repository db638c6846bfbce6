#pragma once

#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCorePrivateKeysSegment;

// Holder of this build's analytics write keys.
class VynCorePrivateKeys final : public VynCoreBase {
public:
    VynCorePrivateKeys() = default;
    static std::shared_ptr<VynCorePrivateKeysSegment> companion();
};

// The analytics write keys: run-time settings (VYN_ANALYTICS_WRITE_KEY, VYN_ANALYTICS_WRITE_KEY_ANDROID), the
// empty text when unset.
class VynCorePrivateKeysSegment final : public VynCoreSingleton<VynCorePrivateKeysSegment> {
public:
    static std::shared_ptr<VynCorePrivateKeysSegment> segment() { return shared(); }

    std::string iosKey() const;
    std::string androidKey() const;

    explicit VynCorePrivateKeysSegment(Token) {}
};

}  // namespace vyn
