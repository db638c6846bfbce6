#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "cassowary/Solver.hpp"

namespace vyn {
namespace {

// Rows of views across a root whose width is edited: each view follows the previous one (or the root's
// left edge) by 8, its right edge is its left plus its width, widths are never negative, and each row ends 16
// before the root's right edge, all required. Widths within a row are equal at 750, at least their intrinsic
// width at 500 and at most it at 250. Once the root's width is let go, the widest intrinsic width decides it:
// one value, whatever the order things were added in.
struct ViewRowLayout {
    Variable rootLeft{"root.left"};
    Variable rootWidth{"root.width"};
    std::vector<Variable> variables;
    std::vector<Constraint> constraints;

    explicit ViewRowLayout(const std::vector<std::vector<double>>& intrinsicWidthsByRow) {
        using Relation = Constraint::Relation;
        constraints.emplace_back(rootLeft, Relation::equal, 0.0);
        for (std::size_t row = 0; row < intrinsicWidthsByRow.size(); ++row) {
            Expression leading = rootLeft + 16.0;
            std::vector<Variable> widths;
            for (double intrinsic : intrinsicWidthsByRow[row]) {
                std::string name = "view" + std::to_string(row) + "." + std::to_string(widths.size());
                Variable left = variables.emplace_back(name + ".left");
                Variable right = variables.emplace_back(name + ".right");
                Variable width = widths.emplace_back(name + ".width");
                variables.push_back(width);
                constraints.emplace_back(left, Relation::equal, leading);
                constraints.emplace_back(right, Relation::equal, left + width);
                constraints.emplace_back(width, Relation::greaterThanOrEqual, 0.0);
                if (widths.size() > 1) {
                    constraints.emplace_back(width, Relation::equal, widths.front(),
                                             strengthForPriority(750));
                }
                constraints.emplace_back(width, Relation::greaterThanOrEqual, intrinsic,
                                         strengthForPriority(500));
                constraints.emplace_back(width, Relation::lessThanOrEqual, intrinsic,
                                         strengthForPriority(250));
                leading = right + 8.0;
            }
            constraints.emplace_back(leading + 8.0, Relation::equal, rootLeft + rootWidth);
        }
        variables.push_back(rootWidth);
    }

    void addConstraints(Solver& solver) const {
        for (const Constraint& constraint : constraints) {
            ASSERT_FALSE(solver.addConstraint(constraint).has_value());
        }
    }

    std::vector<double> solution(Solver& solver) const {
        solver.updateVariables();
        std::vector<double> values;
        for (const Variable& variable : variables) {
            values.push_back(variable.value());
        }
        return values;
    }
};

struct EditRemovalCase {
    std::string name;
    std::vector<std::vector<double>> intrinsicWidthsByRow;
};

// The edit goes in before or after the other constraints, the root is sized below, inside and above where
// the rows put it, and the edit is then removed and added again.
TEST(EditRemovalTest, ARemovedEditLeavesWhatASolveWithoutItFindsAndComesBackAsItWas) {
    const std::vector<EditRemovalCase> cases = {
        {"one row", {{30, 45, 60}}},
        {"rows that meet their limits at one width", {{30, 60, 45}, {60, 30, 45}, {45, 60, 30}}},
        {"rows of different lengths", {{30, 35}, {20, 50, 40, 25}, {60}, {10, 10, 10, 10, 10, 10}}},
        {"the widest row last", {{20, 20, 20}, {25, 25}, {90, 30, 30, 30}}},
    };
    for (const EditRemovalCase& example : cases) {
        ViewRowLayout layout(example.intrinsicWidthsByRow);
        Solver fresh;
        layout.addConstraints(fresh);
        std::vector<double> withoutEdit = layout.solution(fresh);
        for (bool editFirst : {true, false}) {
            for (double suggested : {80.0, 150.0, 5000.0}) {
                SCOPED_TRACE(example.name + (editFirst ? ", edit first" : ", edit last") + ", root " +
                             std::to_string(suggested));
                Solver solver;
                const auto edit = [&] {
                    ASSERT_FALSE(
                        solver.addEditVariable(layout.rootWidth, strengthForPriority(999)).has_value());
                    ASSERT_FALSE(solver.suggestValue(layout.rootWidth, suggested).has_value());
                };
                if (editFirst) {
                    edit();
                }
                layout.addConstraints(solver);
                if (!editFirst) {
                    edit();
                }
                std::vector<double> edited = layout.solution(solver);
                EXPECT_NEAR(layout.rootWidth.value(), suggested, 1.0e-6);

                ASSERT_FALSE(solver.removeEditVariable(layout.rootWidth).has_value());
                EXPECT_THAT(layout.solution(solver),
                            testing::Pointwise(testing::DoubleNear(1.0e-6), withoutEdit));
                edit();
                EXPECT_THAT(layout.solution(solver), testing::Pointwise(testing::DoubleNear(1.0e-6), edited));
            }
        }
    }
}

}  // namespace
}  // namespace vyn
