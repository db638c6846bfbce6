// Layout and drawing of a screen of 200 views, and the solver's incremental edit against a full solve.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cassowary/Solver.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIImageView.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UIWindow.hpp"

namespace {

using namespace vyn;

class Rows : public UITableViewDataSource {
public:
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 30; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        // A dequeued cell may have served another row before, so its text is set on every call
        // rather than once when the cell is made.
        auto cell = table.dequeueReusableCell("row", path);
        cell->textLabel().setText("Row " + std::to_string(path.row));
        return cell;
    }
};

// Labels in stacks of rows with image views, and a table of 30 rows, all placed by constraints: about 200
// views once the visible cells are in.
struct Screen {
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    // Held by the screen, so the data source lives as long as the screen does, whatever the table
    // itself keeps.
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    // Kept so that BM_ScreenLayoutPass can change its constant after the screen is built.
    std::shared_ptr<NSLayoutConstraint> topInset;

    // Forty rows of a stack, an icon and two labels make 160 views; with the column, the table and
    // the window that is 163 before the table adds its cells. Thirty rows of 30 points are 900
    // points high, so the window's height decides how many cells are visible.
    Screen() {
        auto column = std::make_shared<UIStackView>();
        column->setTranslatesAutoresizingMaskIntoConstraints(false);
        column->setAxis(UIView::Axis::vertical);
        column->setSpacing(4);
        window->addSubview(column);
        for (int i = 0; i < 40; ++i) {
            auto row = std::make_shared<UIStackView>();
            row->setSpacing(8);
            auto icon = std::make_shared<UIImageView>();
            // No image is set on the icon, so these two constraints are what gives it a size.
            icon->widthAnchor().constraintEqualToConstant(12)->setActive(true);
            icon->heightAnchor().constraintEqualToConstant(12)->setActive(true);
            row->addArrangedSubview(icon);
            for (int j = 0; j < 2; ++j) {
                auto label = std::make_shared<UILabel>();
                label->setFont(UIFont::systemFont(11));
                label->setText("Item " + std::to_string(i) + "." + std::to_string(j));
                row->addArrangedSubview(label);
            }
            column->addArrangedSubview(row);
        }
        auto table = std::make_shared<UITableView>();
        table->setTranslatesAutoresizingMaskIntoConstraints(false);
        table->registerClass<UITableViewCell>("row");
        table->setRowHeight(30);
        table->setDataSource(rows);
        window->addSubview(table);
        topInset = column->topAnchor().constraintEqualTo(window->safeAreaLayoutGuide().topAnchor());
        // The column is fixed at the top, the left and in width but has no bottom constraint, so
        // its rows decide its height. The table takes the rest of the width: it starts 8 + 180 + 8
        // = 196 points from the window's leading edge and ends at the trailing one.
        NSLayoutConstraint::activate({topInset,
                                      column->leadingAnchor().constraintEqualTo(window->leadingAnchor(), 8),
                                      column->widthAnchor().constraintEqualToConstant(180),
                                      table->topAnchor().constraintEqualTo(window->topAnchor()),
                                      table->leadingAnchor().constraintEqualTo(column->trailingAnchor(), 8),
                                      table->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
                                      table->bottomAnchor().constraintEqualTo(window->bottomAnchor())});
        // The first, full layout happens here, so the benchmarks that build a Screen before their
        // loop time later passes over a screen already laid out.
        window->layoutIfNeeded();
    }
};

void BM_ScreenLayoutPass(benchmark::State& state) {
    Screen screen;
    CGFloat inset = 0;
    for (auto _ : state) {
        // Alternates 4, 0, 4, 0, so that each pass has a real change to work through; setting the
        // same constant again could leave nothing to lay out. The column moves with its rows,
        // while the table, tied to the column by its leading edge alone, stays where it is.
        inset = inset == 0 ? 4 : 0;
        screen.topInset->setConstant(inset);
        screen.window->layoutIfNeeded();
    }
}
BENCHMARK(BM_ScreenLayoutPass)->Unit(benchmark::kMillisecond);

void BM_ScreenSnapshot(benchmark::State& state) {
    Screen screen;
    // Each iteration uses this same path, so a single remove after the loop is enough.
    const auto path = std::filesystem::temp_directory_path() / "vyn-bench-snapshot.png";
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.window->snapshot(path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ScreenSnapshot)->Unit(benchmark::kMillisecond);

// 1 000 constraints: a chain of 500 segments, each with a position and a width.
struct Chain {
    Solver solver;
    std::vector<Variable> edges;
    std::vector<Constraint> widths;

    Chain() {
        // Five hundred segments need 501 edges, x0 to x500; segment i lies between edges i and i +
        // 1.
        for (int i = 0; i <= 500; ++i) {
            edges.emplace_back("x" + std::to_string(i));
        }
        (void)solver.addConstraint(Constraint(edges[0], Constraint::Relation::equal, Expression(0.0)));
        // With x0 held at 0 and each segment 10 wide, x500 comes out at 5000.
        for (int i = 0; i < 500; ++i) {
            widths.emplace_back(edges[i + 1] - edges[i], Constraint::Relation::equal, Expression(10.0));
            (void)solver.addConstraint(widths.back());
            // Leaves out the last edge, which brings the total to 1 + 500 + 499 = 1000
            // constraints. These weaker ones are already met, since edges 1 to 499 lie at 10 to
            // 4990; they add to the solver's work without moving anything.
            if (i + 1 < 500) {
                (void)solver.addConstraint(Constraint(edges[i + 1], Constraint::Relation::greaterThanOrEqual,
                                                      Expression(0.0), strengthForPriority(250)));
            }
        }
        // The variables receive their solved values here; reading value() before this call would
        // not show the solution.
        solver.updateVariables();
    }
};

void BM_SolverFullSolve(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop on purpose: creating the variables and adding the 1000 constraints
        // is the cost being measured, and the figure BM_SolverConstantEdit is held against.
        Chain chain;
        benchmark::DoNotOptimize(chain.edges.back().value());
    }
}
BENCHMARK(BM_SolverFullSolve)->Unit(benchmark::kMicrosecond);

void BM_SolverConstantEdit(benchmark::State& state) {
    Chain chain;
    double constant = 10;
    for (auto _ : state) {
        // Starts at 10 and goes to 12 first, so each iteration is a real edit. The constant is
        // handed over negated because the constraint is kept as width - constant = 0. At 12,
        // segment 250 grows by 2 and pushes edges 251 to 500 along, so x500 moves from 5000 to
        // 5002.
        constant = constant == 10 ? 12 : 10;
        (void)chain.solver.setConstant(chain.widths[250], -constant);
        chain.solver.updateVariables();
        // The last edge lies beyond the edited segment, so the value read here depends on the
        // edit.
        benchmark::DoNotOptimize(chain.edges.back().value());
    }
}
BENCHMARK(BM_SolverConstantEdit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
