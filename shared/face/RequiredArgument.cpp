/*
 * Writes the diagnostic and aborts, without unwinding the stack or running exit handlers.
 */
#include "face/RequiredArgument.hpp"

#include <cstdio>
#include <cstdlib>

namespace vyn {

void endAtExportedBoundary() {
    std::fputs("vyn: an exported member was called with nil for a required argument; ending the process\n",
               stderr);
    // Flushed first because abort() need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace vyn
