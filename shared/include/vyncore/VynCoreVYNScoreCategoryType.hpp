#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNScoreCategoryTypeCompanion;

// How a score is graded: the last trip, each band of the score scale and each performance tip. One shared
// object per entry; `name` is the entry's wire value. A wire value that names no entry arrives as nullptr,
// never as `unknown()`.
class VynCoreVYNScoreCategoryType final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNScoreCategoryType> good();
    static std::shared_ptr<VynCoreVYNScoreCategoryType> bad();
    static std::shared_ptr<VynCoreVYNScoreCategoryType> average();
    static std::shared_ptr<VynCoreVYNScoreCategoryType> unknown();
    // Every entry, in declaration order: good, bad, average, unknown.
    static std::vector<std::shared_ptr<VynCoreVYNScoreCategoryType>> values();
    static std::shared_ptr<VynCoreVYNScoreCategoryTypeCompanion> companion();

    VynCoreVYNScoreCategoryType(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNScoreCategoryType>>& entries();
};

// The class-level singleton of VynCoreVYNScoreCategoryType.
class VynCoreVYNScoreCategoryTypeCompanion final
    : public VynCoreSingleton<VynCoreVYNScoreCategoryTypeCompanion> {
public:
    explicit VynCoreVYNScoreCategoryTypeCompanion(Token) {}

    // Reads and writes one entry by its name; a name of no entry does not read.
    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNScoreCategoryType>> serializer() const;
};

}  // namespace vyn
