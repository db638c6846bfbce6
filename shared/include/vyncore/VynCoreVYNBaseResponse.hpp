#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The reply {status, msg} of calls that return no data of their own. A value object: equal when both fields
// are, printed as "VYNBaseResponse(status=..., msg=...)".
class VynCoreVYNBaseResponse final : public VynCoreBase {
public:
    explicit VynCoreVYNBaseResponse(std::optional<std::int32_t> status = std::nullopt,
                                    std::optional<std::string> msg = std::nullopt);

    const std::optional<std::int32_t>& status() const { return status_; }
    const std::optional<std::string>& msg() const { return msg_; }
    const std::optional<std::int32_t>& component1() const { return status_; }
    const std::optional<std::string>& component2() const { return msg_; }
    std::shared_ptr<VynCoreVYNBaseResponse> doCopyStatus(std::optional<std::int32_t> status,
                                                         std::optional<std::string> msg) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

private:
    std::optional<std::int32_t> status_;
    std::optional<std::string> msg_;
};

}  // namespace vyn
