// The trial_balance_setup table (BC table 1312): its record Trial_balance_setup and its copier, staged in
// q.bc_trial_balance_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRIAL_BALANCE_SETUP(TABLE, F, K)                           \
  TABLE(Trial_balance_setup, trial_balance_setup, 1312, "trial_balance_setup") \
  F(Primary_key, text)                                                         \
  F(Account_schedule_name, text)                                               \
  F(Column_layout_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRIAL_BALANCE_SETUP)
}  // namespace bc2pg
