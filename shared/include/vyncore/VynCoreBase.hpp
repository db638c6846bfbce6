#pragma once

#include <memory>

namespace vyn {

// Base of every exported shared-logic class: a reference type, held by std::shared_ptr.
// Exported classes are used from the main thread only.
class VynCoreBase : public std::enable_shared_from_this<VynCoreBase> {
public:
    virtual ~VynCoreBase() = default;

protected:
    VynCoreBase() = default;
};

}  // namespace vyn
