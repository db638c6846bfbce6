#pragma once

#include <memory>

#include "foundation/NotificationValue.hpp"
#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNParamsCompanion;

// The common query parameters of every request.
class VynCoreVYNParams final : public VynCoreBase {
public:
    VynCoreVYNParams() = default;
    static std::shared_ptr<VynCoreVYNParamsCompanion> companion();
};

class VynCoreVYNParamsCompanion final : public VynCoreSingleton<VynCoreVYNParamsCompanion> {
public:
    // "device_id", "device_name", "platform", "osVersion", "merchant_id", "version" (2), read afresh.
    NotificationValue::Dictionary paramDict() const;

    explicit VynCoreVYNParamsCompanion(Token) {}
};

}  // namespace vyn
