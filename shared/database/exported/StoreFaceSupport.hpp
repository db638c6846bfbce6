#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Log.hpp"
#include "sql/Query.hpp"
#include "vyncore/VynCoreQuery.hpp"

namespace vyn {

// What the exported faces of the trip store do alike: a failure is logged and goes no further.

inline void logStoreFailure(const std::string& what, const SqlError& error) {
    Log::e("Trip store: " + what + " failed (" + std::to_string(error.code) + "): " + error.message);
}

inline void logIfFailed(const std::string& what, const SqlResult<void>& result) {
    if (!result) {
        logStoreFailure(what, result.error());
    }
}

// A face over a query whose rows become faces through `toFace`.
template <class Face, class Row, class ToFace>
std::shared_ptr<VynCoreQuery<Face>> queryFace(Query<Row> query, ToFace toFace) {
    std::string label = query.label();
    return std::make_shared<VynCoreQuery<Face>>(
        label,
        [query = std::move(query),
         toFace = std::move(toFace)]() -> std::optional<std::vector<std::shared_ptr<Face>>> {
            auto rows = query.executeAsList();
            if (!rows) {
                logStoreFailure(query.label(), rows.error());
                return std::nullopt;
            }
            std::vector<std::shared_ptr<Face>> faces;
            faces.reserve(rows->size());
            for (auto& row : *rows) {
                faces.push_back(toFace(std::move(row)));
            }
            return faces;
        });
}

// A face over a query whose rows a caller's mapper already made into objects.
template <class Face>
std::shared_ptr<VynCoreQuery<Face>> mappedQueryFace(Query<std::shared_ptr<Face>> query) {
    return queryFace<Face>(std::move(query), [](std::shared_ptr<Face> made) { return made; });
}

}  // namespace vyn
