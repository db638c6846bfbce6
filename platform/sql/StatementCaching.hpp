#pragma once

namespace vyn {

// Whether a statement's prepared form is kept for the next call with the same SQL text (the fixed
// statements of a query set) or prepared for this call only (schema statements, texts built per call).
enum class StatementCaching { reuse, once };

}  // namespace vyn
