#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace vyn {

// Base of every exported shared-logic class: a reference type, held by std::shared_ptr and used from the main
// thread only. Making the first object of any exported class (an instance, an enumeration entry, a companion)
// runs the layer's module start-up once.
//
// isEqual, hash and description come from the class's own equality, hash and text form; a class that defines
// none compares by identity.
class VynCoreBase : public std::enable_shared_from_this<VynCoreBase> {
public:
    virtual ~VynCoreBase() = default;

    virtual bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
        return other.get() == this;
    }
    virtual std::size_t hash() const { return std::hash<const void*>{}(this); }
    virtual std::string description() const;

protected:
    VynCoreBase();
};

}  // namespace vyn
