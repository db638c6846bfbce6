#pragma once

namespace vyn {

// normal: a dark pill of attributed text; custom: a dark pill of text, image, text; primary: a full-width
// coloured bar with one centred caption line.
enum class ZToastViewType { normal, custom, primary };

}  // namespace vyn
