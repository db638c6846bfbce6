// Views in stacks against the same number of views in plain constraint chains: the first layout and a pass
// with nothing changed, printed next to their targets.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UIWindow.hpp"

namespace {

using namespace vyn;

// A view whose content asks for a fixed size, like a label with a known text.
class ContentView : public UIView {
public:
    explicit ContentView(CGSize size) : size_(size) {}
    CGSize intrinsicContentSize() const override { return size_; }

private:
    CGSize size_;
};

std::shared_ptr<UIWindow> makeWindow() {
    auto window = std::make_shared<UIWindow>();
    window->makeKeyAndVisible();
    return window;
}

// A vertical stack of `rows` horizontal stacks of `rows` views each: rows * (rows + 1) + 1 views.
std::shared_ptr<UIWindow> stacks(int rows) {
    auto window = makeWindow();
    auto column = std::make_shared<UIStackView>();
    column->setTranslatesAutoresizingMaskIntoConstraints(false);
    column->setAxis(UIView::Axis::vertical);
    column->setSpacing(2);
    window->addSubview(column);
    for (int row = 0; row < rows; ++row) {
        auto line = std::make_shared<UIStackView>();
        line->setSpacing(1);
        for (int item = 0; item < rows; ++item) {
            line->addArrangedSubview(std::make_shared<ContentView>(CGSize{3.0 + item % 3, 4}));
        }
        column->addArrangedSubview(line);
    }
    NSLayoutConstraint::activate({column->topAnchor().constraintEqualTo(window->topAnchor()),
                                  column->leadingAnchor().constraintEqualTo(window->leadingAnchor())});
    return window;
}

// The same number of views, each row a chain of constraints from the previous view's trailing edge.
std::shared_ptr<UIWindow> chains(int rows) {
    auto window = makeWindow();
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    for (int row = 0; row < rows; ++row) {
        UIView* previous = nullptr;
        for (int item = 0; item <= rows; ++item) {
            auto view = std::make_shared<UIView>();
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            window->addSubview(view);
            constraints.push_back(
                previous == nullptr ? view->leadingAnchor().constraintEqualTo(window->leadingAnchor())
                                    : view->leadingAnchor().constraintEqualTo(previous->trailingAnchor(), 1));
            constraints.push_back(view->topAnchor().constraintEqualTo(window->topAnchor(), 6.0 * row));
            constraints.push_back(view->widthAnchor().constraintEqualToConstant(3.0 + item % 3));
            constraints.push_back(view->heightAnchor().constraintEqualToConstant(4));
            previous = view.get();
        }
    }
    NSLayoutConstraint::activate(constraints);
    return window;
}

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Passes {
    double first = 0;
    double unchanged = 0;
};

Passes measure(const std::function<std::shared_ptr<UIWindow>(int)>& make, int rows) {
    Passes passes;
    std::shared_ptr<UIWindow> window = make(rows);
    passes.first = secondsOf([&] { window->layoutIfNeeded(); });
    // The best of several, alike for both layouts: the machine's noise only ever adds time.
    constexpr int repeats = 9;
    double best = INFINITY;
    for (int i = 0; i < repeats; ++i) {
        best = std::min(best, secondsOf([&] {
                            window->setNeedsLayout();
                            window->layoutIfNeeded();
                        }));
    }
    passes.unchanged = best;
    return passes;
}

}  // namespace

// Rows of views per stack (and stacks) to measure, 50 and 100 unless given as arguments.
int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {50, 100};
    }
    for (int rows : sizes) {
        int views = rows * (rows + 1) + 1;
        Passes stacked = measure(stacks, rows);
        Passes chained = measure(chains, rows);
        std::printf(
            "%d views in stacks: first layout %.3f s (target < 2 s at 10 000 views), unchanged pass %.1f ms "
            "(target <= the chains' %.1f ms); %.1f us a view unchanged (chains %.1f us)\n",
            views, stacked.first, stacked.unchanged * 1e3, chained.unchanged * 1e3,
            stacked.unchanged * 1e6 / views, chained.unchanged * 1e6 / views);
        std::printf("%d views in constraint chains: first layout %.3f s, unchanged pass %.1f ms\n", views,
                    chained.first, chained.unchanged * 1e3);
    }
    return 0;
}
