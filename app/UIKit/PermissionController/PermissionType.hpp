#pragma once

namespace vyn {

// The permissions a permission screen asks for.
enum class PermissionType { location };

}  // namespace vyn
