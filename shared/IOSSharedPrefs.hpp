#pragma once

#include "SharedPrefs.hpp"

namespace vyn {

// SharedPrefs over the standard user defaults (asked for again on every call; keys stored as given).
// A key never written reads 0, nothing, false and 0: the flag and the number are never nothing.
class IOSSharedPrefs final : public SharedPrefs {
public:
    std::int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    std::optional<std::string> getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    std::optional<bool> getBoolean(std::string_view key) const override;
    void setBoolean(std::string_view key, bool value) override;
    std::optional<double> getDouble(std::string_view key) const override;
    void setDouble(std::string_view key, double value) override;
};

}  // namespace vyn
