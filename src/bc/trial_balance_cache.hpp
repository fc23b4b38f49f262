// The trial_balance_cache table (BC table 1318): its record Trial_balance_cache and its copier, staged in
// q.bc_trial_balance_cache. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRIAL_BALANCE_CACHE(TABLE, F, K)                           \
  TABLE(Trial_balance_cache, trial_balance_cache, 1318, "trial_balance_cache") \
  F(Entry_no, integer)                                                         \
  F(Description, text)                                                         \
  F(Period_1_amount, number)                                                   \
  F(Period_2_amount, number)                                                   \
  F(Period_1_caption, text)                                                    \
  F(Period_2_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRIAL_BALANCE_CACHE)
}  // namespace bc2pg
