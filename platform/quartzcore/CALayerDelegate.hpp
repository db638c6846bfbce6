#pragma once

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
};

}  // namespace vyn
