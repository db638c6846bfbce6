// The solver on layout-shaped systems of 1 000 and 10 000 constraints: time to build, a root-width edit, a
// constant edit, removing and re-adding a constraint, the memory held against the constraints' own data, and
// the allocations an edit makes once warmed up.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cassowary/Solver.hpp"

namespace {

// Every allocation of the program goes through these, so that the figures below can count them.
std::atomic<std::size_t> allocationCount{0};
std::atomic<std::ptrdiff_t> liveHeapBytes{0};

void* allocate(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    liveHeapBytes.fetch_add(static_cast<std::ptrdiff_t>(malloc_usable_size(memory)),
                            std::memory_order_relaxed);
    return memory;
}

void release(void* memory) noexcept {
    if (memory != nullptr) {
        liveHeapBytes.fetch_sub(static_cast<std::ptrdiff_t>(malloc_usable_size(memory)),
                                std::memory_order_relaxed);
        std::free(memory);
    }
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    release(memory);
}
void operator delete[](void* memory) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}

namespace vyn {
namespace {

using Relation = Constraint::Relation;

constexpr std::array<int, 2> sizes = {1000, 10000};
// Window widths a rotating phone or a resized window goes through; each one moves every view.
constexpr std::array<double, 5> rootWidths = {320.0, 768.0, 414.0, 1024.0, 375.0};

// Rows of views under one root whose width is an edit variable, shaped like what Auto Layout produces: each
// row spans the root with required spacing, equal widths at 500 fight intrinsic widths at 250, minimum
// widths are required, and each row sits at its own offset from the root's top.
struct LayoutShapedSystem {
    static constexpr int viewsPerRow = 10;
    static constexpr int constraintsPerRow = viewsPerRow * 6;
    enum Anchor { left, width, top, height, anchorCount };

    Variable rootLeft{"root.left"};
    Variable rootTop{"root.top"};
    Variable rootWidth{"root.width"};
    int rows = 0;
    // Four per view, row by row. Views and their variables exist before they are laid out, so they are made
    // first, apart from the constraints.
    std::vector<Variable> variables;
    std::vector<Constraint> constraints;
    // The spacing before a view in the middle of the system.
    std::optional<Constraint> middleSpacing;

    LayoutShapedSystem() = default;
    explicit LayoutShapedSystem(int targetCount) {
        makeVariables(targetCount);
        makeConstraints();
    }

    void makeVariables(int targetCount) {
        rows = (targetCount + constraintsPerRow - 1) / constraintsPerRow;
        variables.reserve(static_cast<std::size_t>(rows * viewsPerRow * anchorCount));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < viewsPerRow; ++column) {
                std::string name = "view" + std::to_string(row) + "." + std::to_string(column);
                for (const char* anchor : {".left", ".width", ".top", ".height"}) {
                    variables.emplace_back(name + anchor);
                }
            }
        }
    }

    // Held as a caller holds its constraints: one handle each, in a list of exactly their number.
    void makeConstraints() {
        constraints.reserve(static_cast<std::size_t>(2 + rows * constraintsPerRow));
        constraints.emplace_back(rootLeft, Relation::equal, 0.0);
        constraints.emplace_back(rootTop, Relation::equal, 0.0);
        for (int row = 0; row < rows; ++row) {
            addRow(row, row == rows / 2);
        }
    }

    const Variable& view(int row, int column, Anchor anchor) const {
        return variables[static_cast<std::size_t>((row * viewsPerRow + column) * anchorCount + anchor)];
    }

    void addRow(int row, bool middle) {
        std::optional<Variable> firstTop;
        std::optional<Variable> firstWidth;
        Expression leading = rootLeft + 16.0;
        for (int column = 0; column < viewsPerRow; ++column) {
            const Variable& left = view(row, column, Anchor::left);
            const Variable& width = view(row, column, Anchor::width);
            const Variable& top = view(row, column, Anchor::top);
            const Variable& height = view(row, column, Anchor::height);
            constraints.emplace_back(left, Relation::equal, leading);
            if (middle && column == viewsPerRow / 2) {
                middleSpacing = constraints.back();
            }
            constraints.emplace_back(width, Relation::greaterThanOrEqual, 20.0);
            constraints.emplace_back(width, Relation::equal, 30.0 + (row + column) % 7 * 5.0,
                                     strengthForPriority(250));
            if (column == 0) {
                constraints.emplace_back(top, Relation::equal, rootTop + 8.0 + 52.0 * row);
                firstTop = top;
                firstWidth = width;
            } else {
                constraints.emplace_back(top, Relation::equal, *firstTop);
                constraints.emplace_back(width, Relation::equal, *firstWidth, strengthForPriority(500));
            }
            constraints.emplace_back(height, Relation::equal, 44.0, strengthForPriority(750));
            leading = left + width + 8.0;
        }
        constraints.emplace_back(leading - 8.0, Relation::equal, rootLeft + rootWidth - 16.0);
    }

    // The root is sized first, as a window is before its views are laid out.
    void addTo(Solver& solver) const {
        check(!solver.addEditVariable(rootWidth, strengthForPriority(999)).has_value(), "no root edit");
        check(!solver.suggestValue(rootWidth, rootWidths.back()).has_value(), "the root width was refused");
        for (const Constraint& constraint : constraints) {
            check(!solver.addConstraint(constraint).has_value(), "the benchmark system was refused");
        }
        solver.updateVariables();
    }

    void suggestRootWidth(Solver& solver, double width) const {
        check(!solver.suggestValue(rootWidth, width).has_value(), "the root width was refused");
        solver.updateVariables();
    }

    void removeAndReAddSpacing(Solver& solver) const {
        check(!solver.removeConstraint(*middleSpacing).has_value(), "the spacing was not there");
        check(!solver.addConstraint(*middleSpacing).has_value(), "the spacing was refused");
        solver.updateVariables();
    }

    static void check(bool condition, const char* failure) {
        if (!condition) {
            std::fprintf(stderr, "%s\n", failure);
            std::abort();
        }
    }
};

// A built system per size, shared by the benchmarks that change it in place.
struct BuiltSystem {
    LayoutShapedSystem system;
    Solver solver;
    std::size_t edits = 0;

    explicit BuiltSystem(int size) : system(size) { system.addTo(solver); }

    void editRootWidth() { system.suggestRootWidth(solver, rootWidths[edits++ % rootWidths.size()]); }
};

BuiltSystem& builtSystem(int size) {
    static std::map<int, std::unique_ptr<BuiltSystem>> systems;
    auto& built = systems[size];
    if (!built) {
        built = std::make_unique<BuiltSystem>(size);
    }
    return *built;
}

void Build(benchmark::State& state) {
    LayoutShapedSystem system(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Solver solver;
        system.addTo(solver);
        benchmark::DoNotOptimize(system.variables.back().value());
    }
    state.counters["constraints"] = static_cast<double>(system.constraints.size());
}

void RootWidthEdit(benchmark::State& state) {
    BuiltSystem& built = builtSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        built.editRootWidth();
        benchmark::DoNotOptimize(built.system.variables.back().value());
    }
}

void ConstantEdit(benchmark::State& state) {
    BuiltSystem& built = builtSystem(static_cast<int>(state.range(0)));
    int edit = 0;
    for (auto _ : state) {
        double spacing = 8.0 + (++edit % 16);
        LayoutShapedSystem::check(
            !built.solver.setConstant(*built.system.middleSpacing, -spacing).has_value(),
            "the spacing edit was refused");
        built.solver.updateVariables();
        benchmark::DoNotOptimize(built.system.variables.back().value());
    }
}

void RemoveAndReAdd(benchmark::State& state) {
    BuiltSystem& built = builtSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        built.system.removeAndReAddSpacing(built.solver);
        benchmark::DoNotOptimize(built.system.variables.back().value());
    }
}

BENCHMARK(Build)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMillisecond);
BENCHMARK(RootWidthEdit)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(ConstantEdit)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(RemoveAndReAdd)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

double mebibytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

struct Footprint {
    std::size_t constraints = 0;
    double variablesHeap = 0.0;   // the variables the constraints name, with their names and values
    double bareHeap = 0.0;        // the constraints alone: handles, relations, strengths, terms, constants
    double solverHeap = 0.0;      // what the built solver holds on top of them
    double solverResident = 0.0;  // resident memory the build added
    double heapAfterEdits = 0.0;  // what the solver holds after 20 root-width edits
    double allocationsPerEdit = 0.0;
};

Footprint measureFootprint(int size) {
    Footprint footprint;
    LayoutShapedSystem system;
    std::ptrdiff_t start = liveHeapBytes.load();
    system.makeVariables(size);
    std::ptrdiff_t variablesMade = liveHeapBytes.load();
    system.makeConstraints();
    footprint.constraints = system.constraints.size();
    footprint.variablesHeap = static_cast<double>(variablesMade - start);
    footprint.bareHeap = static_cast<double>(liveHeapBytes.load() - variablesMade);

    std::size_t residentBefore = residentBytes();
    std::ptrdiff_t heapBefore = liveHeapBytes.load();
    Solver solver;
    system.addTo(solver);
    footprint.solverHeap = static_cast<double>(liveHeapBytes.load() - heapBefore);
    footprint.solverResident = static_cast<double>(residentBytes()) - static_cast<double>(residentBefore);

    constexpr std::size_t warmUpEdits = 20;
    constexpr std::size_t countedEdits = 50;
    std::size_t edit = 0;
    for (; edit < warmUpEdits; ++edit) {
        system.suggestRootWidth(solver, rootWidths[edit % rootWidths.size()]);
    }
    footprint.heapAfterEdits = static_cast<double>(liveHeapBytes.load() - heapBefore);
    std::size_t allocationsBefore = allocationCount.load();
    for (; edit < warmUpEdits + countedEdits; ++edit) {
        system.suggestRootWidth(solver, rootWidths[edit % rootWidths.size()]);
    }
    footprint.allocationsPerEdit =
        static_cast<double>(allocationCount.load() - allocationsBefore) / static_cast<double>(countedEdits);
    return footprint;
}

// Prints the usual table, then the figures per size and how the edit grows between them.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            microseconds_[run.run_name.str()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1.0e6;
        }
    }

    void printSummary() const {
        std::map<int, double> edits;
        for (int size : sizes) {
            Footprint footprint = measureFootprint(size);
            double edit = microseconds("RootWidthEdit", size);
            double build = microseconds("Build", size);
            edits[size] = edit;
            std::printf(
                "cassowary, %zu constraints: build %.1f ms, root-width edit %.1f us, constant edit %.1f us "
                "(%.0fx cheaper than a build), remove and re-add %.1f us\n",
                footprint.constraints, build / 1000.0, edit, microseconds("ConstantEdit", size),
                build / microseconds("ConstantEdit", size), microseconds("RemoveAndReAdd", size));
            std::printf(
                "  memory: constraints alone %.2f MiB (their variables %.2f MiB more); solver heap %.2f MiB "
                "(%.2fx, target <= 2x; %.2fx of constraints and variables), %.2f MiB after 20 edits; solver "
                "resident %.2f MiB; %.1f allocations "
                "per "
                "edit (target 0)\n",
                mebibytes(footprint.bareHeap), mebibytes(footprint.variablesHeap),
                mebibytes(footprint.solverHeap), footprint.solverHeap / footprint.bareHeap,
                footprint.solverHeap / (footprint.bareHeap + footprint.variablesHeap),
                mebibytes(footprint.heapAfterEdits), mebibytes(footprint.solverResident),
                footprint.allocationsPerEdit);
        }
        if (edits[sizes[0]] > 0.0) {
            std::printf(
                "cassowary: the root-width edit grows %.1fx from %d to %d constraints (target <= 25x)\n",
                edits[sizes[1]] / edits[sizes[0]], sizes[0], sizes[1]);
        }
    }

private:
    double microseconds(const std::string& name, int size) const {
        auto found = microseconds_.find(name + "/" + std::to_string(size));
        return found == microseconds_.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> microseconds_;
};

}  // namespace
}  // namespace vyn

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vyn::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
