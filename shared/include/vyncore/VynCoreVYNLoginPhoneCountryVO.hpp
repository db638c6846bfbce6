#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

struct VYNLoginPhoneCountryVO;
class VynCoreVYNLoginPhoneCountryVOCompanion;

// One phone country: its name, dialling prefix, the pattern a national number must match, the server's
// default mark and the flag's address. The pattern comes from the server; check a number against it with the
// platform's predicate, whose time limit makes a pattern that does not compile or runs too long no match.
//
// A face over a country record that the login view model may share: two faces are equal exactly when they
// show the same record, and a change through one is seen through the other and by the view model.
class VynCoreVYNLoginPhoneCountryVO final : public VynCoreBase {
public:
    VynCoreVYNLoginPhoneCountryVO(std::optional<std::string> country, std::optional<std::string> prefix,
                                  std::optional<std::string> phoneRegex, bool isDefault,
                                  std::optional<std::string> flagUrl);
    // The face of a record of the layer.
    explicit VynCoreVYNLoginPhoneCountryVO(std::shared_ptr<VYNLoginPhoneCountryVO> record);

    std::optional<std::string> country() const;
    void setCountry(std::optional<std::string> value);
    std::optional<std::string> prefix() const;
    void setPrefix(std::optional<std::string> value);
    std::optional<std::string> phoneRegex() const;
    void setPhoneRegex(std::optional<std::string> value);
    bool isDefault() const;
    void setIsDefault(bool value);
    std::optional<std::string> flagUrl() const;
    void setFlagUrl(std::optional<std::string> value);

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;

    const std::shared_ptr<VYNLoginPhoneCountryVO>& record() const { return record_; }

    static std::shared_ptr<VynCoreVYNLoginPhoneCountryVOCompanion> companion();

private:
    std::shared_ptr<VYNLoginPhoneCountryVO> record_;
};

// The class-level singleton of VynCoreVYNLoginPhoneCountryVO.
class VynCoreVYNLoginPhoneCountryVOCompanion final
    : public VynCoreSingleton<VynCoreVYNLoginPhoneCountryVOCompanion> {
public:
    explicit VynCoreVYNLoginPhoneCountryVOCompanion(Token) {}

    // A new country on every call: India, "+91", "^[0-9]{10}$", default, flag address "".
    std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> defaultCountry() const;
    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginPhoneCountryVO>> serializer() const;
};

}  // namespace vyn
