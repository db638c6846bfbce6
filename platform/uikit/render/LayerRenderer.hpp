#pragma once

namespace vyn {

class CGContext;
class UIView;

// The text of labels and fields (with its attributes), drawn under what the view draws itself. Layers
// themselves are drawn by CALayerRenderer. Main thread only.
class LayerRenderer {
public:
    static void drawViewContent(const UIView& view, CGContext& context);
};

}  // namespace vyn
