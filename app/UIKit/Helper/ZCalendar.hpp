#pragma once

namespace vyn {

// An empty calendar type kept for the interface; nothing uses it.
class ZCalendar {};

}  // namespace vyn
