/*
 * Reads a context's Cairo state into a value that the drawing caches can compare, and changes
 * nothing in the context.
 */
#include "quartzcore/GroupPlacement.hpp"

#include <cairo.h>

#include "coregraphics/CGContext.hpp"

namespace vyn {

std::optional<GroupPlacement> GroupPlacement::of(CGContext& context) {
    cairo_t* cr = context.cairo();
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    std::optional<GroupPlacement> placement;
    if (list->status == CAIRO_STATUS_SUCCESS) {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // Antialias values are below 16, so the packed number differs for each pair: operator 2
        // with antialias 0 gives 32.
        placement = GroupPlacement{
            {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0},
            {},
            context.alpha(),
            static_cast<int>(cairo_get_operator(cr)) * 16 + static_cast<int>(cairo_get_antialias(cr)),
            cairo_get_tolerance(cr)};
        for (int i = 0; i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            placement->clip.push_back({r.x, r.y, r.width, r.height});
        }
    }
    // Runs on failure too, as the list must be destroyed whatever its status.
    cairo_rectangle_list_destroy(list);
    return placement;
}

}  // namespace vyn
