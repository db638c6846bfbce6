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
// Signed, since callers subtract two readings and the heap may have shrunk between them.
std::atomic<std::ptrdiff_t> liveHeapBytes{0};

// The bytes counted are what malloc really set aside, not what was asked for, because release()
// sees only the pointer and can learn no other size. With both sides measuring alike, a block adds
// and later subtracts the same amount.
void* allocate(std::size_t size) {
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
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
        // The size has to be read before the block is freed; afterwards the pointer may no longer
        // be passed to malloc_usable_size.
        liveHeapBytes.fetch_sub(static_cast<std::ptrdiff_t>(malloc_usable_size(memory)),
                                std::memory_order_relaxed);
        std::free(memory);
    }
}

}  // namespace

// The replaceable operators below all lead to the one pair of functions above. They have to be
// replaced together: memory taken from malloc here must also go back through free, whichever form
// of delete the compiler picks.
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
// The size the compiler passes is ignored; release() asks malloc for it, so sized and unsized
// deletes count alike.
void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}

namespace vyn {
namespace {

using Relation = Constraint::Relation;

// The smaller size comes first: the summary divides the time at sizes[1] by the time at sizes[0].
// The step is tenfold, so an edit whose cost is linear in the constraints would grow by about 10x.
constexpr std::array<int, 2> sizes = {1000, 10000};
// Window widths a rotating phone or a resized window goes through; each one moves every view.
constexpr std::array<double, 5> rootWidths = {320.0, 768.0, 414.0, 1024.0, 375.0};

// Rows of views under one root whose width is an edit variable, shaped like what Auto Layout produces: each
// row spans the root with required spacing, equal widths at 500 fight intrinsic widths at 250, minimum
// widths are required, and each row sits at its own offset from the root's top.
struct LayoutShapedSystem {
    static constexpr int viewsPerRow = 10;
    // Six per view holds on average. The first view of a row has five, as it has no equal-width
    // constraint to itself, the other nine have six, and the closing constraint of the row makes
    // up the sixtieth.
    static constexpr int constraintsPerRow = viewsPerRow * 6;
    // The order is that of the name suffixes in makeVariables(), and anchorCount, being last, is
    // the number of variables per view.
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

    // Leaves the system without rows, so that measureFootprint() can make the variables and the
    // constraints in separate steps and read the heap between them.
    LayoutShapedSystem() = default;
    explicit LayoutShapedSystem(int targetCount) {
        makeVariables(targetCount);
        makeConstraints();
    }

    void makeVariables(int targetCount) {
        // Rounds up to whole rows. A target of 1000 gives 1059 / 60 = 17 rows, hence 170 views,
        // 680 variables and, with the two for the root, 1022 constraints; 10000 gives 167 rows and
        // 10022 constraints.
        rows = (targetCount + constraintsPerRow - 1) / constraintsPerRow;
        // Reserving the exact number keeps spare vector capacity out of the heap figure for the
        // variables.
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
            // One row is marked as the middle: row 8 of 17.
            addRow(row, row == rows / 2);
        }
    }

    const Variable& view(int row, int column, Anchor anchor) const {
        // Rows, then views, then anchors: the top of view 2 in row 1 is at (1 * 10 + 2) * 4 + 2 =
        // 50.
        return variables[static_cast<std::size_t>((row * viewsPerRow + column) * anchorCount + anchor)];
    }

    // Lays one row out from left to right. `leading` carries the position where the next view must
    // start, and the first view's top and width become the reference that the later views are tied
    // to.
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
                // Kept as a copy, which the solver must accept in place of the list's own entry
                // when the spacing is edited, removed or added again. It is the left-edge
                // constraint of view 5 in the middle row.
                middleSpacing = constraints.back();
            }
            constraints.emplace_back(width, Relation::greaterThanOrEqual, 20.0);
            // The intrinsic widths run from 30 to 60 in steps of 5, so neighbours differ and
            // compete with the equal widths: row 3, column 5 gives 8 % 7 = 1 and thus 35.
            constraints.emplace_back(width, Relation::equal, 30.0 + (row + column) % 7 * 5.0,
                                     strengthForPriority(250));
            if (column == 0) {
                // Rows are 52 apart, the height of 44 plus a gap of 8; row 2 starts at 8 + 104 =
                // 112.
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
        // `leading` already includes the gap after the last view, so 8 is taken off to get that
        // view's right edge. The row needs at least 16 + 10 * 20 + 9 * 8 + 16 = 304 points, which
        // is why the narrowest entry of rootWidths, 320, can still be met with the required
        // minimum widths.
        constraints.emplace_back(leading - 8.0, Relation::equal, rootLeft + rootWidth - 16.0);
    }

    // The root is sized first, as a window is before its views are laid out.
    void addTo(Solver& solver) const {
        // Solver calls return an optional error, so an empty result is success. The calls stand
        // inside the arguments of check(), which is an ordinary function and evaluates them in
        // every build type.
        check(!solver.addEditVariable(rootWidth, strengthForPriority(999)).has_value(), "no root edit");
        check(!solver.suggestValue(rootWidth, rootWidths.back()).has_value(), "the root width was refused");
        for (const Constraint& constraint : constraints) {
            check(!solver.addConstraint(constraint).has_value(), "the benchmark system was refused");
        }
        // One update after the whole batch, instead of one per constraint.
        solver.updateVariables();
    }

    void suggestRootWidth(Solver& solver, double width) const {
        check(!solver.suggestValue(rootWidth, width).has_value(), "the root width was refused");
        solver.updateVariables();
    }

    // Leaves the solver with the same set of constraints as before, so it can be repeated any
    // number of times. The spacing must be in the solver when this is called, as it is after
    // addTo().
    void removeAndReAddSpacing(Solver& solver) const {
        check(!solver.removeConstraint(*middleSpacing).has_value(), "the spacing was not there");
        check(!solver.addConstraint(*middleSpacing).has_value(), "the spacing was refused");
        solver.updateVariables();
    }

    // A plain test rather than assert(), so a refused step also ends the program in a build with
    // NDEBUG, where benchmarks usually run, instead of being timed as if it had worked.
    static void check(bool condition, const char* failure) {
        if (!condition) {
            std::fprintf(stderr, "%s\n", failure);
            std::abort();
        }
    }
};

// Rows of ten views under one root whose width is an edit variable, as a screen's layout makes them: each
// view's left edge follows the previous right edge (or the root's), its right edge is its left plus its
// width, widths are never negative, and each row's last right edge keeps its margin to the root's right,
// all required. Widths within a row are equal at 750, at least their intrinsic width at 500 and at most it
// at 250. The edit variable goes in before the constraints or after them, as views come and go around it.
struct ViewRowSystem {
    static constexpr int viewsPerRow = 10;
    // Again 60 per row: five for the first view, six for each of the other nine, and one that
    // closes the row. With the single root constraint, 17 rows make 1021 and 167 rows make 10021.
    static constexpr int constraintsPerRow = viewsPerRow * 6;
    enum class EditOrder { first, last };

    Variable rootLeft{"root.left"};
    Variable rootWidth{"root.width"};
    // The three lists grow in step: a view has the same index, row * 10 + column, in each of them.
    std::vector<Variable> lefts;
    std::vector<Variable> rights;
    std::vector<Variable> widths;
    std::vector<Constraint> constraints;
    // The spacing before a view in the middle of the system.
    std::optional<Constraint> middleSpacing;

    explicit ViewRowSystem(int targetCount) {
        int rows = (targetCount + constraintsPerRow - 1) / constraintsPerRow;
        constraints.reserve(static_cast<std::size_t>(1 + rows * constraintsPerRow));
        constraints.emplace_back(rootLeft, Relation::equal, 0.0);
        for (int row = 0; row < rows; ++row) {
            addRow(row, row == rows / 2);
        }
    }

    void addRow(int row, bool middle) {
        // Taken before the row adds its views, so it is the index of the row's first width, which
        // the equal-width constraints refer to.
        std::size_t first = widths.size();
        for (int column = 0; column < viewsPerRow; ++column) {
            std::string name = "view" + std::to_string(row) + "." + std::to_string(column);
            // These references point into vectors that may reallocate when the next view is
            // appended, so they are good for this pass of the loop only. The row's first width is
            // therefore looked up by index.
            const Variable& left = lefts.emplace_back(name + ".left");
            const Variable& right = rights.emplace_back(name + ".right");
            const Variable& width = widths.emplace_back(name + ".width");
            // The current right edge has already been appended, so the previous view's is the last
            // but one. For the second view of the first row the list holds two entries and index 0
            // is read.
            Expression leading = column == 0 ? rootLeft + 16.0 : rights[rights.size() - 2] + 8.0;
            constraints.emplace_back(left, Relation::equal, leading);
            if (middle && column == viewsPerRow / 2) {
                middleSpacing = constraints.back();
            }
            constraints.emplace_back(right, Relation::equal, left + width);
            constraints.emplace_back(width, Relation::greaterThanOrEqual, 0.0);
            if (column > 0) {
                constraints.emplace_back(width, Relation::equal, widths[first], strengthForPriority(750));
            }
            // The two weaker constraints around this value leave a width free to grow past it at
            // the cost of the 250 one, while shrinking below it breaks the 500 one.
            double intrinsic = 30.0 + (row + column) % 7 * 5.0;
            constraints.emplace_back(width, Relation::greaterThanOrEqual, intrinsic,
                                     strengthForPriority(500));
            constraints.emplace_back(width, Relation::lessThanOrEqual, intrinsic, strengthForPriority(250));
        }
        constraints.emplace_back(rights.back() + 16.0, Relation::equal, rootLeft + rootWidth);
    }

    // Both orders end in the same problem, with the root at 375, so a difference between them in
    // time or heap comes from the order alone.
    void addTo(Solver& solver, EditOrder order) const {
        if (order == EditOrder::first) {
            addEdit(solver);
        }
        for (const Constraint& constraint : constraints) {
            LayoutShapedSystem::check(!solver.addConstraint(constraint).has_value(),
                                      "the benchmark system was refused");
        }
        if (order == EditOrder::last) {
            addEdit(solver);
        }
        solver.updateVariables();
    }

    // The suggestion belongs to the edit variable, so it is made again each time the variable is
    // added; the root returns to 375 after a removal.
    void addEdit(Solver& solver) const {
        LayoutShapedSystem::check(!solver.addEditVariable(rootWidth, strengthForPriority(999)).has_value(),
                                  "no root edit");
        LayoutShapedSystem::check(!solver.suggestValue(rootWidth, rootWidths.back()).has_value(),
                                  "the root width was refused");
    }

    // Updates the variables after each half, so a round pays for two updates, one without the edit
    // variable and one with it.
    void removeAndReAddEdit(Solver& solver) const {
        LayoutShapedSystem::check(!solver.removeEditVariable(rootWidth).has_value(),
                                  "no root edit to remove");
        solver.updateVariables();
        addEdit(solver);
        solver.updateVariables();
    }

    void removeAndReAddSpacing(Solver& solver) const {
        LayoutShapedSystem::check(!solver.removeConstraint(*middleSpacing).has_value(),
                                  "the spacing was not there");
        LayoutShapedSystem::check(!solver.addConstraint(*middleSpacing).has_value(),
                                  "the spacing was refused");
        solver.updateVariables();
    }
};

// A built system per size, shared by the benchmarks that change it in place.
struct BuiltSystem {
    LayoutShapedSystem system;
    Solver solver;
    // Kept with the system, so the cycle of widths goes on across benchmark calls. The build
    // leaves the root at 375, the last entry, and the first edit asks for 320; each step, the
    // wrap-around included, is thus a real change.
    std::size_t edits = 0;

    explicit BuiltSystem(int size) : system(size) { system.addTo(solver); }

    void editRootWidth() { system.suggestRootWidth(solver, rootWidths[edits++ % rootWidths.size()]); }
};

// One built system of each kind per size.
template <typename Built>
Built& builtOnce(int size) {
    // There is one map per `Built` type. The library may call a benchmark function several times
    // while it settles on an iteration count, and the map spares each of those calls a new build.
    // Entries are never dropped, so the returned reference stays valid, but every benchmark of
    // that type and size works on the same system and finds it as the previous one left it.
    // Nothing locks the map, so the benchmarks must not run on several threads.
    static std::map<int, std::unique_ptr<Built>> systems;
    auto& system = systems[size];
    if (!system) {
        system = std::make_unique<Built>(size);
    }
    return *system;
}

BuiltSystem& builtSystem(int size) {
    return builtOnce<BuiltSystem>(size);
}

void Build(benchmark::State& state) {
    LayoutShapedSystem system(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The system is made once outside the loop and is not timed. The solver is made, filled
        // and destroyed in each pass, so its destruction counts as part of the build time.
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
        // Runs through 9, 10, up to 23, then 8, so consecutive values always differ and no edit is
        // a repeat. The widest gap adds 15 to the 304 points a row needs, and 319 still fits the
        // narrowest root of 320.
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

using EditOrder = ViewRowSystem::EditOrder;

// A view-row system per size, built with the edit variable first, shared by the benchmarks that change it.
struct BuiltViewRows {
    ViewRowSystem system;
    Solver solver;
    std::size_t edits = 0;

    explicit BuiltViewRows(int size) : system(size) { system.addTo(solver, EditOrder::first); }

    void editRootWidth() {
        LayoutShapedSystem::check(
            !solver.suggestValue(system.rootWidth, rootWidths[edits++ % rootWidths.size()]).has_value(),
            "the root width was refused");
        solver.updateVariables();
    }
};

BuiltViewRows& builtViewRows(int size) {
    return builtOnce<BuiltViewRows>(size);
}

void ViewRowsBuild(benchmark::State& state) {
    ViewRowSystem system(static_cast<int>(state.range(0)));
    // The second argument is the enum's number: 0 adds the edit variable first, 1 adds it last.
    auto order = static_cast<EditOrder>(state.range(1));
    for (auto _ : state) {
        Solver solver;
        system.addTo(solver, order);
        benchmark::DoNotOptimize(system.widths.back().value());
    }
}

void ViewRowsRootWidthEdit(benchmark::State& state) {
    BuiltViewRows& built = builtViewRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        built.editRootWidth();
        benchmark::DoNotOptimize(built.system.widths.back().value());
    }
}

void ViewRowsEditVariableRemoveAndReAdd(benchmark::State& state) {
    BuiltViewRows& built = builtViewRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        built.system.removeAndReAddEdit(built.solver);
        benchmark::DoNotOptimize(built.system.widths.back().value());
    }
}

void ViewRowsRemoveAndReAdd(benchmark::State& state) {
    BuiltViewRows& built = builtViewRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        built.system.removeAndReAddSpacing(built.solver);
        benchmark::DoNotOptimize(built.system.widths.back().value());
    }
}

// The product of sizes and orders gives four runs, named like "ViewRowsBuild/1000/0". The summary
// looks times up by these names, so renaming a function or changing its arguments must be followed
// in SummaryReporter.
BENCHMARK(ViewRowsBuild)
    ->ArgsProduct({{sizes[0], sizes[1]},
                   {static_cast<int>(EditOrder::first), static_cast<int>(EditOrder::last)}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ViewRowsRootWidthEdit)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(ViewRowsEditVariableRemoveAndReAdd)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(ViewRowsRemoveAndReAdd)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);

// The units chosen here affect only the printed table; the summary converts every time to
// microseconds.
BENCHMARK(Build)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMillisecond);
BENCHMARK(RootWidthEdit)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(ConstantEdit)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(RemoveAndReAdd)->Arg(sizes[0])->Arg(sizes[1])->Unit(benchmark::kMicrosecond);

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The second number of the file is the resident size in pages, so the first is read only to
    // get past it. If the file can't be read, the result is 0.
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

// Builds its own system and solver and reads the heap counter between the steps, so each figure is
// the difference of two readings. Whatever was live before, such as the systems kept by
// builtOnce(), cancels out.
Footprint measureFootprint(int size) {
    Footprint footprint;
    LayoutShapedSystem system;
    // Read after the system object exists, so its three root variables are in neither figure.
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
    // Converted before subtracting: the resident size can fall between the readings, and an
    // unsigned difference would wrap.
    footprint.solverResident = static_cast<double>(residentBytes()) - static_cast<double>(residentBefore);

    // Both numbers are multiples of the five widths: the warm-up visits each width 4 times and the
    // counted part 10 times. One counter runs through both loops, so the cycle isn't broken
    // between them.
    constexpr std::size_t warmUpEdits = 20;
    constexpr std::size_t countedEdits = 50;
    std::size_t edit = 0;
    for (; edit < warmUpEdits; ++edit) {
        system.suggestRootWidth(solver, rootWidths[edit % rootWidths.size()]);
    }
    footprint.heapAfterEdits = static_cast<double>(liveHeapBytes.load() - heapBefore);
    // Taken after the warm-up, so buffers that grow during the first edits are not charged to the
    // average.
    std::size_t allocationsBefore = allocationCount.load();
    for (; edit < warmUpEdits + countedEdits; ++edit) {
        system.suggestRootWidth(solver, rootWidths[edit % rootWidths.size()]);
    }
    footprint.allocationsPerEdit =
        static_cast<double>(allocationCount.load() - allocationsBefore) / static_cast<double>(countedEdits);
    return footprint;
}

// The heap the solver holds after each of the operations that change a view-row system's set of
// constraints, against the heap after a build with the edit variable first.
struct ViewRowsFootprint {
    std::size_t constraints = 0;
    double heapEditFirst = 0.0;
    double heapEditLast = 0.0;
    double heapEditRemoved = 0.0;
    double heapEditReAdded = 0.0;
    double heapConstraintReAdded = 0.0;
    double allocationsPerConstraintReAdd = 0.0;
};

ViewRowsFootprint measureViewRows(int size) {
    ViewRowsFootprint footprint;
    ViewRowSystem system(size);
    footprint.constraints = system.constraints.size();
    {
        // The inner scope destroys this solver before the next baseline is read; otherwise both
        // builds would be live at once.
        std::ptrdiff_t before = liveHeapBytes.load();
        Solver solver;
        system.addTo(solver, EditOrder::last);
        footprint.heapEditLast = static_cast<double>(liveHeapBytes.load() - before);
    }
    // The baseline for all the later readings, which therefore give the solver's whole heap at
    // that moment and not the change since the last step.
    std::ptrdiff_t before = liveHeapBytes.load();
    Solver solver;
    system.addTo(solver, EditOrder::first);
    footprint.heapEditFirst = static_cast<double>(liveHeapBytes.load() - before);
    LayoutShapedSystem::check(!solver.removeEditVariable(system.rootWidth).has_value(), "no root edit");
    footprint.heapEditRemoved = static_cast<double>(liveHeapBytes.load() - before);
    system.addEdit(solver);
    footprint.heapEditReAdded = static_cast<double>(liveHeapBytes.load() - before);

    // A round is one removal and one addition, so the average covers the pair. The heap is read
    // after all 25 rounds, when anything left behind by each round would have added up.
    constexpr std::size_t warmUps = 5;
    constexpr std::size_t counted = 20;
    for (std::size_t round = 0; round < warmUps; ++round) {
        system.removeAndReAddSpacing(solver);
    }
    std::size_t allocationsBefore = allocationCount.load();
    for (std::size_t round = 0; round < counted; ++round) {
        system.removeAndReAddSpacing(solver);
    }
    footprint.allocationsPerConstraintReAdd =
        static_cast<double>(allocationCount.load() - allocationsBefore) / static_cast<double>(counted);
    footprint.heapConstraintReAdded = static_cast<double>(liveHeapBytes.load() - before);
    return footprint;
}

// Prints the usual table, then the figures per size and how the edit grows between them.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The adjusted time is per iteration in the run's own unit. Dividing by the units per
            // second gives seconds: 12 ms becomes 0.012 and is stored as 12000. A later run with
            // the same name replaces the earlier value.
            microseconds_[run.run_name.str()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1.0e6;
        }
    }

    void printSummary() const {
        std::map<int, double> edits;
        for (int size : sizes) {
            // The footprint is measured here, after the timed runs, and for both sizes whatever
            // benchmarks were selected on the command line.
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
        for (int size : sizes) {
            printViewRows(size);
        }
        // A benchmark that was filtered out reads as 0, and the growth is left out then, as it
        // would divide by zero. With 50 us and 600 us the line reports 12.0x.
        if (edits[sizes[0]] > 0.0) {
            std::printf(
                "cassowary: the root-width edit grows %.1fx from %d to %d constraints (target <= 25x)\n",
                edits[sizes[1]] / edits[sizes[0]], sizes[0], sizes[1]);
        }
    }

private:
    void printViewRows(int size) const {
        double edit = microseconds("ViewRowsRootWidthEdit", size);
        // The exact comparison works because a missing name yields the literal 0.0. Returning here
        // also saves the two solver builds that measureViewRows() makes.
        if (edit == 0.0) {
            return;  // filtered out
        }
        ViewRowsFootprint footprint = measureViewRows(size);
        double editReAdd = microseconds("ViewRowsEditVariableRemoveAndReAdd", size);
        auto build = [&](EditOrder order) {
            return microseconds("ViewRowsBuild", size, static_cast<int>(order)) / 1000.0;
        };
        std::printf(
            "view rows, %zu constraints: build with the edit variable first %.1f ms, last %.1f ms; "
            "root-width edit %.1f us; edit variable remove + re-add %.1f us (%.1fx the edit, target <= 10x); "
            "constraint remove + re-add %.1f us, %.0f allocations (target: tens)\n",
            footprint.constraints, build(EditOrder::first), build(EditOrder::last), edit, editReAdd,
            editReAdd / edit, microseconds("ViewRowsRemoveAndReAdd", size),
            footprint.allocationsPerConstraintReAdd);
        // Expresses a heap reading as a multiple of the edit-first build, so 1.00x means that the
        // solver holds no more than after that build.
        auto times = [&](double heap) { return heap / footprint.heapEditFirst; };
        std::printf(
            "  heap: %.2f MiB after a build with the edit variable first; against it (target <= 2x each): "
            "build with the edit last %.2fx, edit removed %.2fx, edit re-added %.2fx, constraints removed "
            "and re-added %.2fx\n",
            mebibytes(footprint.heapEditFirst), times(footprint.heapEditLast),
            times(footprint.heapEditRemoved), times(footprint.heapEditReAdded),
            times(footprint.heapConstraintReAdded));
    }

    double microseconds(const std::string& name, int size, int order) const {
        // Rebuilds the argument part of a two-argument run name, such as "1000/1" for the edit
        // variable added last.
        return microseconds(name, std::to_string(size) + "/" + std::to_string(order));
    }
    double microseconds(const std::string& name, int size) const {
        return microseconds(name, std::to_string(size));
    }
    double microseconds(const std::string& name, const std::string& arguments) const {
        // find() is used because the method is const, and it leaves no empty entry behind for a
        // name that did not run.
        auto found = microseconds_.find(name + "/" + arguments);
        return found == microseconds_.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> microseconds_;
};

}  // namespace
}  // namespace vyn

int main(int argc, char** argv) {
    // Initialize() takes the library's own flags out of argc and argv, so it comes before the run,
    // which obeys them.
    benchmark::Initialize(&argc, argv);
    vyn::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Has to follow the run, since the reporter collects its times while the benchmarks report.
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
