/*
 * Keeps an optional list of phone countries in memory and offers, through its companion, a
 * serializer for the reply. The setter swaps the whole list, while the countries are held by
 * shared pointers, so a copied list still leads to the same country objects.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"

namespace vyn {

class VynCoreVYNLoginPhoneExtensionVOCompanion;

// The phone-countries reply: the countries in the server's order, or nothing. Compared by identity.
class VynCoreVYNLoginPhoneExtensionVO final : public VynCoreBase {
public:
    using Countries = std::vector<std::shared_ptr<VynCoreVYNLoginPhoneCountryVO>>;

    // Without an argument the reply holds std::nullopt, which is distinct from an empty list.
    explicit VynCoreVYNLoginPhoneExtensionVO(std::optional<Countries> phoneCountries = std::nullopt)
        : phoneCountries_(std::move(phoneCountries)) {}

    // Refers to the member itself, so copy it to keep a list past the next setPhoneCountries.
    const std::optional<Countries>& phoneCountries() const { return phoneCountries_; }
    void setPhoneCountries(std::optional<Countries> value) { phoneCountries_ = std::move(value); }

    static std::shared_ptr<VynCoreVYNLoginPhoneExtensionVOCompanion> companion();

private:
    std::optional<Countries> phoneCountries_;
};

// The class-level singleton of VynCoreVYNLoginPhoneExtensionVO.
class VynCoreVYNLoginPhoneExtensionVOCompanion final
    : public VynCoreSingleton<VynCoreVYNLoginPhoneExtensionVOCompanion> {
public:
    explicit VynCoreVYNLoginPhoneExtensionVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginPhoneExtensionVO>> serializer() const;
};

}  // namespace vyn
