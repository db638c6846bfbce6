/*
 * Steps a select row by row and stops stepping for good once its rows end or fail.
 */
#include "sql/SqlCursor.hpp"

namespace vyn {

bool SqlCursor::next() {
    if (isFinished_) {
        return false;
    }
    auto row = statement_.step();
    if (!row) {
        stepError_ = row.error();
    }
    isFinished_ = !row || !*row;
    return !isFinished_;
}

}  // namespace vyn
