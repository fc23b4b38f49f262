// The ava_user_preference table (BC table 70004823): its record Ava_user_preference and its copier, staged in
// q.bc_ava_user_preference. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_USER_PREFERENCE(TABLE, F, K)                               \
  TABLE(Ava_user_preference, ava_user_preference, 70004823, "ava_user_preference") \
  F(User_name, text)                                                               \
  F(Warnings, boolean)                                                             \
  F(Disable_tax_calculation, boolean)                                              \
  F(Disable_address_validation, boolean)                                           \
  F(Show_statistics, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_USER_PREFERENCE)
}  // namespace bc2pg
