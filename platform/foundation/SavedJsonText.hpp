#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "log/Logger.hpp"

namespace vyn {

// The text a store saves for `json`, or nothing (logged as "<what> not saved") when it has none: a text
// that is not UTF-8 has no JSON form.
inline std::optional<std::string> savedJsonText(const nlohmann::ordered_json& json, std::string_view what) {
    try {
        return json.dump();
    } catch (const nlohmann::json::exception& failure) {
        Logger::e(std::string(what) + " not saved: " + failure.what());
        return std::nullopt;
    }
}

}  // namespace vyn
