/*
 * Maps methods to wire names and back through one table, so both directions agree.
 */
#include "net/HttpMethod.hpp"

#include <array>
#include <utility>

namespace vyn {
namespace {

constexpr std::array<std::pair<HttpMethod, std::string_view>, 4> kNames = {{
    {HttpMethod::Get, "GET"},
    {HttpMethod::Post, "POST"},
    {HttpMethod::Put, "PUT"},
    {HttpMethod::Delete, "DELETE"},
}};

}  // namespace

std::string_view rawValue(HttpMethod method) {
    for (const auto& [entry, name] : kNames) {
        if (entry == method) {
            return name;
        }
    }
    // A method added to the enum but not to the table would end up here and be named "GET".
    return "GET";
}

std::optional<HttpMethod> httpMethodFromRaw(std::string_view name) {
    for (const auto& [entry, entryName] : kNames) {
        if (entryName == name) {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace vyn
