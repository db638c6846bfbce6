/*
 * Copies a local file's bytes, read through AtomicFile, into a Data buffer; an empty file gives an
 * empty buffer, not nothing.
 */
#include "foundation/Data.hpp"

#include "foundation/AtomicFile.hpp"

namespace vyn {

std::optional<Data> dataWithContentsOfURL(const URL& url) {
    if (!url.isFileURL()) {
        return std::nullopt;
    }
    auto contents = AtomicFile::read(url.filePath());
    if (!contents) {
        return std::nullopt;
    }
    return Data(contents->begin(), contents->end());
}

}  // namespace vyn
