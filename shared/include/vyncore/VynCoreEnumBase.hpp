#pragma once

#include <cstdint>
#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// Base of every exported enumeration. Each entry is one object for the life of the process: entries compare
// by identity, order by ordinal, hash to their ordinal and print as their name.
class VynCoreEnumBase : public VynCoreBase {
public:
    const std::string& name() const { return name_; }
    std::int32_t ordinal() const { return ordinal_; }
    // Negative, zero or positive as this entry comes before, at or after `other`.
    std::int32_t compareToOther(const VynCoreEnumBase& other) const { return ordinal_ - other.ordinal_; }

    std::size_t hash() const override { return static_cast<std::size_t>(ordinal_); }
    std::string description() const override { return name_; }

protected:
    VynCoreEnumBase(std::string name, std::int32_t ordinal) : name_(std::move(name)), ordinal_(ordinal) {}

private:
    std::string name_;
    std::int32_t ordinal_;
};

}  // namespace vyn
