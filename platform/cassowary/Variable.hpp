#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace vyn {

// An unknown of a linear system. A handle: copies share one identity and one value, and two handles compare
// equal only when they are copies of each other. The value is whatever the last `Solver::updateVariables`
// wrote (0 before that). Main thread only, like the solver.
class Variable {
public:
    explicit Variable(std::string name = {});

    const std::string& name() const { return data_->name; }
    double value() const { return data_->value; }

    bool operator==(const Variable& other) const { return data_ == other.data_; }
    std::size_t hash() const noexcept { return std::hash<const void*>{}(data_.get()); }

private:
    friend class Solver;
    void setValue(double value) { data_->value = value; }

    struct Data {
        std::string name;
        double value = 0.0;
    };
    std::shared_ptr<Data> data_;
};

}  // namespace vyn

template <>
struct std::hash<vyn::Variable> {
    std::size_t operator()(const vyn::Variable& variable) const noexcept { return variable.hash(); }
};
