#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// A select of the trip store, bound to its parameters and its row mapping. Nothing runs until it is
// executed; each execution runs the statement at that moment. Main thread only.
template <class Row>
class VynCoreQuery final : public VynCoreBase {
public:
    using Rows = std::vector<std::shared_ptr<Row>>;
    using Runner = std::function<std::optional<Rows>()>;

    // `label` names the statement set and the select ("TripQueries:selectAll").
    VynCoreQuery(std::string label, Runner runner) : label_(std::move(label)), runner_(std::move(runner)) {}

    // Every row, mapped, in the order SQLite returns them; nothing when the statement failed (the failure is
    // logged).
    std::optional<Rows> executeAsList() const { return runner_(); }

    std::string description() const override { return label_; }

private:
    std::string label_;
    Runner runner_;
};

}  // namespace vyn
