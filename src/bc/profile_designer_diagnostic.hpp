// The profile_designer_diagnostic table (BC table 9197): its record Profile_designer_diagnostic and its
// copier, staged in q.bc_profile_designer_diagnostic. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PROFILE_DESIGNER_DIAGNOSTIC(TABLE, F, K)                                           \
  TABLE(Profile_designer_diagnostic, profile_designer_diagnostic, 9197, "profile_designer_diagnostic") \
  F(Import_id, text)                                                                                   \
  F(Diagnostics_id, integer)                                                                           \
  F(Profile_app_id, text)                                                                              \
  F(Profile_id, text)                                                                                  \
  F(Severity, text)                                                                                    \
  K(Message, text, "message_1")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PROFILE_DESIGNER_DIAGNOSTIC)
}  // namespace bc2pg
