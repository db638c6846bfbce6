/*
 * Derives the two kinds of a login-id validation from its server codes and builds the JSON form,
 * in which an INVALID kind becomes an absent field.
 */
#include "login/VYNLoginValidateVO.hpp"

#include "login/LoginCode.hpp"

namespace vyn {
namespace {

template <typename E>
std::optional<E> unlessInvalid(E kind) {
    return kind == E::INVALID ? std::nullopt : std::optional<E>(kind);
}

}  // namespace

VYNLoginUserType VYNLoginValidateVO::userStatusType() const {
    // A missing code is looked up as -1, so absence takes the same path as a code that was sent.
    return fromInt<VYNLoginUserType>(userStatus.value_or(-1));
}

VYNLoginAssociatedIdentity VYNLoginValidateVO::associationCodeType() const {
    return fromInt<VYNLoginAssociatedIdentity>(associationCode.value_or(-1));
}

VYNLoginValidateVO::Json VYNLoginValidateVO::Json::of(const VYNLoginValidateVO& record) {
    return Json{record.userStatus, record.associationCode, unlessInvalid(record.userStatusType()),
                unlessInvalid(record.associationCodeType())};
}

}  // namespace vyn
