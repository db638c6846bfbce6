#pragma once

namespace vyn {

class CALayer;
class CGContext;

// Draws layer trees as the screen shows them, with Cairo: background colours, opacity and hidden layers,
// borders, corner radii of the masked corners with clipping, mask layers, shadows (a Material surface's
// elevation is a layer shadow too), gradient and shape layers, transforms, contents images, and what views
// show of their own (label and field text with its attributes, image views' images, the first frame of an
// animated image). Main thread only.
class LayerRenderer {
public:
    // Makes this the drawing routine of CALayer::render.
    static void install();
    static void draw(const CALayer& layer, CGContext& context);
};

}  // namespace vyn
