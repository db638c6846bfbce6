#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace vyn {

// A copyable box for a value of any type, compared by value where the type defines ==.
//
// Foundation stores platform objects of kits it does not know (a UIKit colour in an attributed string, a
// rectangle in a notification's user info) in this box, so Foundation never depends on those kits. The value
// is immutable once boxed; copies share it. Values of a type without == compare equal only to copies of the
// same box.
class AnyValue {
public:
    AnyValue() = default;

    template <class T>
    requires(!std::same_as<std::decay_t<T>, AnyValue>)
        AnyValue(T value)  // NOLINT(google-explicit-constructor): boxing reads naturally at call sites.
        : box_(std::make_shared<const Holder<std::decay_t<T>>>(std::move(value))) {}

    // A C string is boxed as a std::string, never as a pointer that may dangle.
    AnyValue(const char* text) : AnyValue(std::string(text)) {}  // NOLINT(google-explicit-constructor)

    bool hasValue() const { return box_ != nullptr; }

    // The boxed value when it is a T, else nullptr. The pointer lives as long as this box or a copy of it.
    template <class T>
    const T* get() const {
        if (box_ == nullptr || box_->type() != typeid(T)) {
            return nullptr;
        }
        return &static_cast<const Holder<T>&>(*box_).value;
    }

    template <class T>
    bool holds() const {
        return get<T>() != nullptr;
    }

    // A boxed arithmetic value (any integer or floating type, not bool) as a double; nothing otherwise.
    std::optional<double> numberValue() const {
        double out = 0;
        if (box_ == nullptr || !box_->asDouble(out)) {
            return std::nullopt;
        }
        return out;
    }

    bool operator==(const AnyValue& other) const {
        if (box_ == other.box_) {
            return true;
        }
        if (box_ == nullptr || other.box_ == nullptr) {
            return false;
        }
        return box_->equals(*other.box_);
    }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual const std::type_info& type() const = 0;
        virtual bool equals(const Concept& other) const = 0;
        virtual bool asDouble(double& out) const = 0;
    };

    template <class T>
    struct Holder final : Concept {
        explicit Holder(T v) : value(std::move(v)) {}
        const std::type_info& type() const override { return typeid(T); }
        bool equals(const Concept& other) const override {
            if (other.type() != typeid(T)) {
                return false;
            }
            if constexpr (std::equality_comparable<T>) {
                return value == static_cast<const Holder<T>&>(other).value;
            } else {
                return this == &other;
            }
        }
        bool asDouble(double& out) const override {
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                out = static_cast<double>(value);
                return true;
            } else {
                return false;
            }
        }
        T value;
    };

    std::shared_ptr<const Concept> box_;
};

}  // namespace vyn
