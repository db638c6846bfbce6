/*
 * Exposes two version numbers as methods of a companion object, which callers reach through the
 * static accessor of an otherwise empty holder class.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

// Declared ahead because companion() names the type before its definition.
class VynCoreConstantsCONFIGCompanion;

// The SDK versions (both 2).
class VynCoreConstantsCONFIG final : public VynCoreBase {
public:
    VynCoreConstantsCONFIG() = default;
    static std::shared_ptr<VynCoreConstantsCONFIGCompanion> companion();
};

class VynCoreConstantsCONFIGCompanion final : public VynCoreSingleton<VynCoreConstantsCONFIGCompanion> {
public:
    std::int32_t ANDROID_SDK_VERSION() const;
    std::int32_t IOS_SDK_VERSION() const;

    explicit VynCoreConstantsCONFIGCompanion(Token) {}
};

}  // namespace vyn
