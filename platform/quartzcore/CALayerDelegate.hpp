#pragma once

#include <cstdint>
#include <optional>

namespace vyn {

class CALayer;
class CGContext;

// The object that draws a layer's own content, as a view does for its backing layer. The layer does not own
// its delegate; the delegate clears itself from the layer before it goes away.
class CALayerDelegate {
public:
    virtual ~CALayerDelegate() = default;
    // Draws the content of `layer` into `context`, in the layer's own coordinates.
    virtual void drawLayer(const CALayer& layer, CGContext& context) = 0;
    // For a delegate whose drawing depends on nothing but its own state and the layer's bounds: a number
    // that changes (never to one used before) whenever that state does, so that what it drew may be kept
    // until then. Nothing (the default) when it must draw every time.
    virtual std::optional<std::uint64_t> drawingRevision() const { return std::nullopt; }
};

}  // namespace vyn
