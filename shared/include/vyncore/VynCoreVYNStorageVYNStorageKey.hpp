/*
 * A closed set of key objects handed out by shared pointer, each carrying a name and an ordinal
 * from its base and a separate store text from `value()`. Changing that text leaves values already
 * saved under the old one unreachable.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"

namespace vyn {

// The keys of the persistent key-value store.
class VynCoreVYNStorageVYNStorageKey final : public VynCoreEnumBase {
    struct Entry {
        // Explicit, so that outside code cannot pass a bare `{}` for the private type and build an
        // extra entry.
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> email();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> authtoken();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> isloggedin();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> userhomelat();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> userhomelng();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> userhomeAddr();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> userworklat();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> userworklng();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> userworkAddr();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> usercartype();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> usercarname();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> tripSessionId();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> onboardingDone();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> userId();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> phoneNumber();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> merchantId();
    static std::shared_ptr<VynCoreVYNStorageVYNStorageKey> merchantUserToken();
    // Every entry, in declaration order.
    static std::vector<std::shared_ptr<VynCoreVYNStorageVYNStorageKey>> values();
    // The key text the store keeps the value under ("email_id", "auth_token", ...).
    std::string value() const;

    // Public so that helpers such as std::make_shared can call it, while the Entry argument keeps
    // creation to this class. It takes no key text, so a new entry needs its text supplied through
    // `value()` as well.
    VynCoreVYNStorageVYNStorageKey(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    // Returns a reference to a const list, whereas `values()` gives each caller a vector of its
    // own to alter.
    static const std::vector<std::shared_ptr<VynCoreVYNStorageVYNStorageKey>>& entries();
};

}  // namespace vyn
