#pragma once

#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreLogCompanion;

// The layer's log; the messages go to the logging facade at their level.
class VynCoreLog final : public VynCoreBase {
public:
    VynCoreLog() = default;
    static std::shared_ptr<VynCoreLogCompanion> companion();
};

class VynCoreLogCompanion final : public VynCoreSingleton<VynCoreLogCompanion> {
public:
    void dMessage(const std::string& message) const;
    void eMessage(const std::string& message) const;
    void iMessage(const std::string& message) const;
    void vMessage(const std::string& message) const;
    void wMessage(const std::string& message) const;

    explicit VynCoreLogCompanion(Token) {}
};

}  // namespace vyn
