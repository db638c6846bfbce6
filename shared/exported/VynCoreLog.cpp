/*
 * Passes log messages from the exported interface to Log, one method per Log function. The message
 * goes through unchanged and no level is checked here, so any filtering or formatting is left to
 * Log.
 */
#include "vyncore/VynCoreLog.hpp"

#include "Log.hpp"

namespace vyn {

std::shared_ptr<VynCoreLogCompanion> VynCoreLog::companion() {
    return VynCoreLogCompanion::companion();
}

void VynCoreLogCompanion::dMessage(const std::string& message) const {
    Log::d(message);
}

void VynCoreLogCompanion::eMessage(const std::string& message) const {
    Log::e(message);
}

void VynCoreLogCompanion::iMessage(const std::string& message) const {
    Log::i(message);
}

void VynCoreLogCompanion::vMessage(const std::string& message) const {
    Log::v(message);
}

void VynCoreLogCompanion::wMessage(const std::string& message) const {
    Log::w(message);
}

}  // namespace vyn
