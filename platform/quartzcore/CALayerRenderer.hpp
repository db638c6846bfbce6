#pragma once

#include "coregraphics/CGRect.hpp"
#include "quartzcore/CALayer.hpp"

namespace vyn {

class CGContext;

// Draws layer trees as the screen shows them, with Cairo: background colours, opacity and hidden layers,
// borders, corner radii of the masked corners with clipping, mask layers, outer shadows (none for a layer
// that masks to its bounds), axial, radial and conic gradients, shape layers (the stretch between stroke
// start and end), replicator copies, transforms, contents images and what each layer's delegate draws.
// Empty rectangles draw nothing; a layer whose transform collapses it is logged and skipped, so one bad layer
// never spoils the rest of the picture. Main thread only.
class CALayerRenderer {
public:
    // Draws `layer` in its own coordinates.
    static void draw(const CALayer& layer, CGContext& context);
    // Where content of `size` goes in `area` for a gravity.
    static CGRect place(CGSize size, const CGRect& area, CALayerContentsGravity gravity);
};

}  // namespace vyn
