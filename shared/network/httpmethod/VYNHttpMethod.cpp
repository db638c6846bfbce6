#include "network/httpmethod/VYNHttpMethod.hpp"

namespace vyn {

std::string_view name(VYNHttpMethod method) {
    switch (method) {
        case VYNHttpMethod::ZGET:
            return "ZGET";
        case VYNHttpMethod::ZPOST:
            return "ZPOST";
        case VYNHttpMethod::ZPUT:
            return "ZPUT";
        case VYNHttpMethod::ZDELETE:
            return "ZDELETE";
    }
    return "ZGET";
}

std::string_view httpMethod(VYNHttpMethod method) {
    // The wire name is the entry name without its "Z".
    return name(method).substr(1);
}

}  // namespace vyn
