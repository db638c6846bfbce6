#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// The typed key-value interface behind VYNStorage. No removal, listing or flushing.
class SharedPrefs {
public:
    virtual ~SharedPrefs() = default;

    virtual std::int32_t getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    // Nothing when the store holds no text for the key.
    virtual std::optional<std::string> getString(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual std::optional<bool> getBoolean(std::string_view key) const = 0;
    virtual void setBoolean(std::string_view key, bool value) = 0;
    virtual std::optional<double> getDouble(std::string_view key) const = 0;
    virtual void setDouble(std::string_view key, double value) = 0;
};

}  // namespace vyn
