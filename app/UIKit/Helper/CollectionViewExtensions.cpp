/*
 * Derives a class's bare name at run time, which the header's templates use as reuse identifier.
 */
#include "UIKit/Helper/CollectionViewExtensions.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace vyn {

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must go back through free, not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the mangled name is used instead.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace vyn
