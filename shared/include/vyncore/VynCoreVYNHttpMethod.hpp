#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"

namespace vyn {

// The layer's names of the HTTP methods.
class VynCoreVYNHttpMethod final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNHttpMethod> zget();
    static std::shared_ptr<VynCoreVYNHttpMethod> zpost();
    static std::shared_ptr<VynCoreVYNHttpMethod> zput();
    static std::shared_ptr<VynCoreVYNHttpMethod> zdelete();
    // Every entry, in declaration order.
    static std::vector<std::shared_ptr<VynCoreVYNHttpMethod>> values();
    // The method on the wire: "GET", "POST", "PUT" or "DELETE".
    std::string httpMethod() const;

    VynCoreVYNHttpMethod(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNHttpMethod>>& entries();
};

}  // namespace vyn
