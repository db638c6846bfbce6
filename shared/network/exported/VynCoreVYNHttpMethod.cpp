/*
 * Presents the HTTP methods to the host as shared objects in the order of kAllHttpMethods. The
 * endpoint face indexes this list with the internal enum value, so the order ZGET, ZPOST, ZPUT,
 * ZDELETE must hold in both places.
 */
#include "vyncore/VynCoreVYNHttpMethod.hpp"

#include "face/EnumFaceEntries.hpp"
#include "network/httpmethod/VYNHttpMethod.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNHttpMethod>>& VynCoreVYNHttpMethod::entries() {
    static const auto all = makeEnumFaceEntries<VynCoreVYNHttpMethod>(
        kAllHttpMethods, [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNHttpMethod>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreVYNHttpMethod> VynCoreVYNHttpMethod::zget() {
    return entries()[0];
}

std::shared_ptr<VynCoreVYNHttpMethod> VynCoreVYNHttpMethod::zpost() {
    return entries()[1];
}

std::shared_ptr<VynCoreVYNHttpMethod> VynCoreVYNHttpMethod::zput() {
    return entries()[2];
}

std::shared_ptr<VynCoreVYNHttpMethod> VynCoreVYNHttpMethod::zdelete() {
    return entries()[3];
}

std::vector<std::shared_ptr<VynCoreVYNHttpMethod>> VynCoreVYNHttpMethod::values() {
    return entries();
}

std::string VynCoreVYNHttpMethod::httpMethod() const {
    // Ordinal 1 is ZPOST, whose wire name is "POST". The internal function returns a view, which
    // is copied into an owned string.
    return std::string(vyn::httpMethod(static_cast<VYNHttpMethod>(ordinal())));
}

}  // namespace vyn
