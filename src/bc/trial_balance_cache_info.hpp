// The trial_balance_cache_info table (BC table 1317): its record Trial_balance_cache_info and its copier,
// staged in q.bc_trial_balance_cache_info. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRIAL_BALANCE_CACHE_INFO(TABLE, F, K)                                     \
  TABLE(Trial_balance_cache_info, trial_balance_cache_info, 1317, "trial_balance_cache_info") \
  F(Primary_key, text)                                                                        \
  F(Last_modified_date_time, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRIAL_BALANCE_CACHE_INFO)
}  // namespace bc2pg
