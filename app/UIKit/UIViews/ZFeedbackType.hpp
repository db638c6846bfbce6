#pragma once

namespace vyn {

// What a touch does to a view's look: `subviewAlpha` dims every direct subview to 0.35 while the finger is
// down and brings each back to full opacity over 0.25 s when it lifts; `none` changes nothing.
enum class ZFeedbackType { subviewAlpha, none };

}  // namespace vyn
