// The experience_tier_setup table (BC table 9176): its record Experience_tier_setup and its copier, staged in
// q.bc_experience_tier_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_EXPERIENCE_TIER_SETUP(TABLE, F, K)                               \
  TABLE(Experience_tier_setup, experience_tier_setup, 9176, "experience_tier_setup") \
  F(Company_name, text)                                                              \
  F(Basic, boolean)                                                                  \
  F(Essential, boolean)                                                              \
  F(Premium, boolean)                                                                \
  F(Preview, boolean)                                                                \
  F(Advanced, boolean)                                                               \
  F(Custom, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_EXPERIENCE_TIER_SETUP)
}  // namespace bc2pg
