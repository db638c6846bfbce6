#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vyn {

// The typed key-value interface behind the store. A flag or number that was never written comes back as
// nothing from an implementation that can tell; the layer's own backend answers false and 0.
class VynCoreSharedPrefs {
public:
    virtual ~VynCoreSharedPrefs() = default;
    virtual std::int32_t getIntKey(const std::string& key) const = 0;
    virtual void setIntKey(const std::string& key, std::int32_t value) = 0;
    virtual std::optional<std::string> getStringKey(const std::string& key) const = 0;
    virtual void setStringKey(const std::string& key, const std::string& value) = 0;
    virtual std::optional<bool> getBooleanKey(const std::string& key) const = 0;
    virtual void setBooleanKey(const std::string& key, bool value) = 0;
    virtual std::optional<double> getDoubleKey(const std::string& key) const = 0;
    virtual void setDoubleKey(const std::string& key, double value) = 0;
};

}  // namespace vyn
