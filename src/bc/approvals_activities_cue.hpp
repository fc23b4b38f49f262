// The approvals_activities_cue table (BC table 9144): its record Approvals_activities_cue and its copier,
// staged in q.bc_approvals_activities_cue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_APPROVALS_ACTIVITIES_CUE(TABLE, F, K)                                     \
  TABLE(Approvals_activities_cue, approvals_activities_cue, 9144, "approvals_activities_cue") \
  F(Primary_key, text)                                                                        \
  F(User_id_filter, text)                                                                     \
  F(Requests_to_approve, integer)                                                             \
  F(Requests_sent_for_approval, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_APPROVALS_ACTIVITIES_CUE)
}  // namespace bc2pg
