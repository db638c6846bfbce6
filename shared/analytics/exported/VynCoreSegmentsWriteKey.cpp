/*
 * Exports the pair of write keys as a value object, building a temporary SegmentsWriteKey, android
 * first, for the key choice, the hash and the text form.
 */
#include "vyncore/VynCoreSegmentsWriteKey.hpp"

#include "analytics/SegmentsWriteKey.hpp"

namespace vyn {

std::string VynCoreSegmentsWriteKey::keyForPlatform() const {
    return SegmentsWriteKey{android_, ios_}.keyForPlatform();
}

// Null and objects of other classes are unequal. An absent key differs from an empty one here,
// though keyForPlatform returns an empty text for both.
bool VynCoreSegmentsWriteKey::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    const auto* key = dynamic_cast<const VynCoreSegmentsWriteKey*>(other.get());
    return key != nullptr && key->android_ == android_ && key->ios_ == ios_;
}

std::size_t VynCoreSegmentsWriteKey::hash() const {
    // The step through uint32_t prevents sign extension: a hash of -1 becomes 4294967295 in a
    // 64-bit size_t too.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(SegmentsWriteKey{android_, ios_}.hash()));
}

std::string VynCoreSegmentsWriteKey::description() const {
    return SegmentsWriteKey{android_, ios_}.description();
}

}  // namespace vyn
