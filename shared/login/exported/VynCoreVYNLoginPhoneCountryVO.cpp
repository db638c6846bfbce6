/*
 * Wraps a shared, mutable phone country record for the app. The getters and setters work straight
 * on that record, so faces over the same record see each other's changes. Equality and hash follow
 * the record's identity and ignore its contents. The companion supplies the default country and
 * the JSON serializer.
 */
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"

#include "login/VYNLoginPhoneCountryVO.hpp"
#include "login/exported/LoginSerializer.hpp"

namespace vyn {

// Makes a fresh record that no other face shares yet, so even equal arguments give faces that are
// not equal.
VynCoreVYNLoginPhoneCountryVO::VynCoreVYNLoginPhoneCountryVO(std::optional<std::string> country,
                                                             std::optional<std::string> prefix,
                                                             std::optional<std::string> phoneRegex,
                                                             bool isDefault,
                                                             std::optional<std::string> flagUrl)
    : record_(std::make_shared<VYNLoginPhoneCountryVO>(VYNLoginPhoneCountryVO{
          std::move(country), std::move(prefix), std::move(phoneRegex), isDefault, std::move(flagUrl)})) {}

// Shares the record given. Null is replaced by an empty record because the accessors dereference
// record_ without a check.
VynCoreVYNLoginPhoneCountryVO::VynCoreVYNLoginPhoneCountryVO(std::shared_ptr<VYNLoginPhoneCountryVO> record)
    : record_(record ? std::move(record) : std::make_shared<VYNLoginPhoneCountryVO>()) {}

std::optional<std::string> VynCoreVYNLoginPhoneCountryVO::country() const {
    return record_->country;
}

void VynCoreVYNLoginPhoneCountryVO::setCountry(std::optional<std::string> value) {
    record_->country = std::move(value);
}

std::optional<std::string> VynCoreVYNLoginPhoneCountryVO::prefix() const {
    return record_->prefix;
}

void VynCoreVYNLoginPhoneCountryVO::setPrefix(std::optional<std::string> value) {
    record_->prefix = std::move(value);
}

std::optional<std::string> VynCoreVYNLoginPhoneCountryVO::phoneRegex() const {
    return record_->phoneRegex;
}

void VynCoreVYNLoginPhoneCountryVO::setPhoneRegex(std::optional<std::string> value) {
    record_->phoneRegex = std::move(value);
}

bool VynCoreVYNLoginPhoneCountryVO::isDefault() const {
    return record_->isDefault;
}

void VynCoreVYNLoginPhoneCountryVO::setIsDefault(bool value) {
    record_->isDefault = value;
}

std::optional<std::string> VynCoreVYNLoginPhoneCountryVO::flagUrl() const {
    return record_->flagUrl;
}

void VynCoreVYNLoginPhoneCountryVO::setFlagUrl(std::optional<std::string> value) {
    record_->flagUrl = std::move(value);
}

bool VynCoreVYNLoginPhoneCountryVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    const auto* face = dynamic_cast<const VynCoreVYNLoginPhoneCountryVO*>(other.get());
    // Compares the record pointers: two faces over one record are equal, two records with
    // identical fields are not. A null or a face of another class gives false.
    return face != nullptr && face->record_ == record_;
}

std::size_t VynCoreVYNLoginPhoneCountryVO::hash() const {
    // Hashes the same pointer that isEqual compares, so equal faces hash alike and a setter cannot
    // change the hash of a face already in a set.
    return std::hash<const void*>{}(record_.get());
}

std::shared_ptr<VynCoreVYNLoginPhoneCountryVOCompanion> VynCoreVYNLoginPhoneCountryVO::companion() {
    return VynCoreVYNLoginPhoneCountryVOCompanion::companion();
}

std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> VynCoreVYNLoginPhoneCountryVOCompanion::defaultCountry()
    const {
    // faceOf copies the record, so editing the returned face does not alter the default, and the
    // results of two calls are not equal to each other.
    return faceOf(VYNLoginPhoneCountryVO::defaultCountry());
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginPhoneCountryVO>>
VynCoreVYNLoginPhoneCountryVOCompanion::serializer() const {
    // One serializer is made on the first call and shared by later ones.
    static const auto instance = makeLoginSerializer<VynCoreVYNLoginPhoneCountryVO, VYNLoginPhoneCountryVO>();
    return instance;
}

}  // namespace vyn
