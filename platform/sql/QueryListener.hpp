#pragma once

namespace vyn {

// Told that the results of a query it watches may have changed: after a write outside any transaction, or
// once the outermost transaction around the write has committed (never when it rolls back).
class QueryListener {
public:
    virtual ~QueryListener() = default;
    virtual void queryResultsChanged() = 0;
};

}  // namespace vyn
