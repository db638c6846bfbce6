/*
 * Offers the HTTP methods as shared objects, built once on first use and handed out by position.
 * The text of a method is not stored in its object: httpMethod() gets it from the layer's
 * enumeration through the ordinal.
 */
#include "vyncore/VynCoreVYNHttpMethod.hpp"

#include "network/httpmethod/VYNHttpMethod.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNHttpMethod>>& VynCoreVYNHttpMethod::entries() {
    static const std::vector<std::shared_ptr<VynCoreVYNHttpMethod>> all = [] {
        std::vector<std::shared_ptr<VynCoreVYNHttpMethod>> made;
        for (auto entry : kAllHttpMethods) {
            made.push_back(std::make_shared<VynCoreVYNHttpMethod>(Entry{}, std::string(vyn::name(entry)),
                                                                  static_cast<std::int32_t>(entry)));
        }
        return made;
    }();
    return all;
}

// The four accessors rely on kAllHttpMethods listing get, post, put and delete in that order, at 0
// to 3.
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

// Undoes the cast made in entries(), where the enumerator's number became the ordinal.
std::string VynCoreVYNHttpMethod::httpMethod() const {
    return std::string(vyn::httpMethod(static_cast<VYNHttpMethod>(ordinal())));
}

}  // namespace vyn
