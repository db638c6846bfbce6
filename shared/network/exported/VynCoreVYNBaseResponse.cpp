/*
 * Implements the exported base response by holding two optional fields and borrowing hash and
 * description from a temporary internal response.
 */
#include "vyncore/VynCoreVYNBaseResponse.hpp"

#include "network/response/VYNBaseResponse.hpp"

namespace vyn {

VynCoreVYNBaseResponse::VynCoreVYNBaseResponse(std::optional<std::int32_t> status,
                                               std::optional<std::string> msg)
    : status_(status), msg_(std::move(msg)) {}

// Both fields come from the arguments, so an absent argument clears that field in the copy.
std::shared_ptr<VynCoreVYNBaseResponse> VynCoreVYNBaseResponse::doCopyStatus(
    std::optional<std::int32_t> status, std::optional<std::string> msg) const {
    return std::make_shared<VynCoreVYNBaseResponse>(status, std::move(msg));
}

bool VynCoreVYNBaseResponse::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    // A null pointer or another type makes the cast yield null, so the comparison is false.
    const auto* response = dynamic_cast<const VynCoreVYNBaseResponse*>(other.get());
    return response != nullptr && response->status_ == status_ && response->msg_ == msg_;
}

std::size_t VynCoreVYNBaseResponse::hash() const {
    // Going through 32 unsigned bits prevents sign extension: a hash of -1 becomes 4294967295.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(VYNBaseResponse{status_, msg_}.hash()));
}

std::string VynCoreVYNBaseResponse::description() const {
    return VYNBaseResponse{status_, msg_}.description();
}

}  // namespace vyn
