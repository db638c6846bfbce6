/*
 * Exposes the store's file name through a companion object, reached from the static accessor of a
 * holder class that has no state.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreConstantsDBCompanion;

// The trip store's file name, "vyn.db".
class VynCoreConstantsDB final : public VynCoreBase {
public:
    VynCoreConstantsDB() = default;
    static std::shared_ptr<VynCoreConstantsDBCompanion> companion();
};

class VynCoreConstantsDBCompanion final : public VynCoreSingleton<VynCoreConstantsDBCompanion> {
public:
    // Returned by value, so the caller owns its copy.
    std::string DATABASE_NAME() const;

    explicit VynCoreConstantsDBCompanion(Token) {}
};

}  // namespace vyn
