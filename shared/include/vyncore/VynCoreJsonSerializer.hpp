#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The JSON reader and writer of an exported record, as its companion's `serializer()` gives it: the same
// rules the layer reads replies with (lenient, unknown keys skipped) and writes with (keys in declaration
// order, a field holding its default left out). Main thread only.
template <class Face>
class VynCoreJsonSerializer final : public VynCoreBase {
public:
    using Reader = std::function<std::shared_ptr<Face>(std::string_view)>;
    using Writer = std::function<std::optional<std::string>(const Face&)>;

    VynCoreJsonSerializer(Reader reader, Writer writer)
        : reader_(std::move(reader)), writer_(std::move(writer)) {}

    // A new record read from one JSON object; nullptr when the text does not read as one.
    std::shared_ptr<Face> decode(std::string_view text) const { return reader_(text); }
    // The record's compact JSON text; nothing when it cannot be written.
    std::optional<std::string> encode(const Face& value) const { return writer_(value); }

private:
    Reader reader_;
    Writer writer_;
};

}  // namespace vyn
