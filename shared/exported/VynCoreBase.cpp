#include "vyncore/VynCoreBase.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "ModuleValues.hpp"

namespace vyn {

VynCoreBase::VynCoreBase() {
    startModule();
}

std::string VynCoreBase::description() const {
    // The class name, as a class without a text form of its own prints.
    const char* mangled = typeid(*this).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("vyn::", 0) == 0) {
        name.erase(0, 5);
    }
    return name;
}

}  // namespace vyn
