// The resources_setup table (BC table 314): its record Resources_setup and its copier, staged in
// q.bc_resources_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RESOURCES_SETUP(TABLE, F, K)                  \
  TABLE(Resources_setup, resources_setup, 314, "resources_setup") \
  F(Primary_key, text)                                            \
  F(Resource_nos, text)                                           \
  F(Time_sheet_nos, text)                                         \
  F(Time_sheet_first_weekday, text)                               \
  F(Time_sheet_by_job_approval, text)                             \
  F(Use_new_time_sheet_experience, boolean)                       \
  F(Time_sheet_submission_policy, text)                           \
  F(Incl_time_sheet_date_in_jnl, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RESOURCES_SETUP)
}  // namespace bc2pg
