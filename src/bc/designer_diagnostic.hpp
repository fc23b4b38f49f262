// The designer_diagnostic table (BC table 9175): its record Designer_diagnostic and its copier, staged in
// q.bc_designer_diagnostic. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DESIGNER_DIAGNOSTIC(TABLE, F, K)                           \
  TABLE(Designer_diagnostic, designer_diagnostic, 9175, "designer_diagnostic") \
  F(Operation_id, text)                                                        \
  F(Diagnostics_id, integer)                                                   \
  F(Severity, text)                                                            \
  K(Message, text, "message_1")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DESIGNER_DIAGNOSTIC)
}  // namespace bc2pg
