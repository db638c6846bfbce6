// One constant edit in an added system against solving the same system from scratch.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cassowary/Solver.hpp"

namespace vyn {
namespace {

using Relation = Constraint::Relation;

constexpr int viewCount = 250;  // four constraints each: 1 000 constraints

// A row of views laid out left to right, shaped like what Auto Layout produces: required spacing and minimum
// widths, equal widths at 500 fighting intrinsic widths at 250.
struct RowOfViews {
    std::vector<Variable> lefts;
    std::vector<Variable> widths;
    std::vector<Constraint> constraints;
    // The spacing before the middle view; editing it moves every view after it.
    std::optional<Constraint> editedSpacing;

    RowOfViews() {
        for (int i = 0; i < viewCount; ++i) {
            lefts.emplace_back("left" + std::to_string(i));
            widths.emplace_back("width" + std::to_string(i));
            const Variable& left = lefts.back();
            const Variable& width = widths.back();
            if (i == 0) {
                constraints.emplace_back(left, Relation::equal, 16.0);
                constraints.emplace_back(width, Relation::equal, 40.0, strengthForPriority(500));
            } else {
                constraints.emplace_back(left, Relation::equal, lefts[i - 1] + widths[i - 1] + 8.0);
                constraints.emplace_back(width, Relation::equal, widths[i - 1], strengthForPriority(500));
            }
            if (i == viewCount / 2) {
                editedSpacing = constraints[constraints.size() - 2];
            }
            constraints.emplace_back(width, Relation::greaterThanOrEqual, 20.0);
            constraints.emplace_back(width, Relation::equal, 30.0 + (i % 7) * 5.0, strengthForPriority(250));
        }
    }

    void addTo(Solver& solver) const {
        for (const Constraint& constraint : constraints) {
            if (solver.addConstraint(constraint).has_value()) {
                std::fprintf(stderr, "the benchmark system was refused\n");
                std::abort();
            }
        }
        solver.updateVariables();
    }
};

void FullResolve(benchmark::State& state) {
    RowOfViews row;
    for (auto _ : state) {
        Solver solver;
        row.addTo(solver);
        benchmark::DoNotOptimize(row.lefts.back().value());
    }
    state.counters["constraints"] = static_cast<double>(row.constraints.size());
}

void ConstantEdit(benchmark::State& state) {
    RowOfViews row;
    Solver solver;
    row.addTo(solver);
    int edit = 0;
    for (auto _ : state) {
        double spacing = 8.0 + (++edit % 16);
        if (solver.setConstant(*row.editedSpacing, -spacing).has_value()) {
            state.SkipWithError("the edit was refused");
            break;
        }
        solver.updateVariables();
        benchmark::DoNotOptimize(row.lefts.back().value());
    }
    state.counters["constraints"] = static_cast<double>(row.constraints.size());
}

BENCHMARK(FullResolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(ConstantEdit)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the two figures side by side.
class SideBySideReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            microseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void printComparison() const {
        auto edit = microseconds_.find("ConstantEdit");
        auto resolve = microseconds_.find("FullResolve");
        if (edit == microseconds_.end() || resolve == microseconds_.end() || edit->second <= 0.0) {
            return;
        }
        std::printf(
            "cassowary, %d constraints: one constant edit %.2f us, full re-solve %.2f us: the edit is %.0fx "
            "cheaper (target: >= 20x)\n",
            viewCount * 4, edit->second, resolve->second, resolve->second / edit->second);
    }

private:
    std::map<std::string, double> microseconds_;
};

}  // namespace
}  // namespace vyn

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vyn::SideBySideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printComparison();
    benchmark::Shutdown();
    return 0;
}
