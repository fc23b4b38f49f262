// The team_member_cue table (BC table 9042): its record Team_member_cue and its copier, staged in
// q.bc_team_member_cue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TEAM_MEMBER_CUE(TABLE, F, K)                   \
  TABLE(Team_member_cue, team_member_cue, 9042, "team_member_cue") \
  F(Primary_key, text)                                             \
  F(Open_time_sheets, integer)                                     \
  F(Submitted_time_sheets, integer)                                \
  F(Rejected_time_sheets, integer)                                 \
  F(Approved_time_sheets, integer)                                 \
  F(Time_sheets_to_approve, integer)                               \
  F(New_time_sheets, integer)                                      \
  F(User_id_filter, text)                                          \
  F(Approve_id_filter, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TEAM_MEMBER_CUE)
}  // namespace bc2pg
