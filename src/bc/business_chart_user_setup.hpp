// The business_chart_user_setup table (BC table 487): its record Business_chart_user_setup and its copier,
// staged in q.bc_business_chart_user_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BUSINESS_CHART_USER_SETUP(TABLE, F, K)                                      \
  TABLE(Business_chart_user_setup, business_chart_user_setup, 487, "business_chart_user_setup") \
  F(User_id, text)                                                                              \
  F(Object_type, text)                                                                          \
  F(Object_id, integer)                                                                         \
  F(Period_length, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BUSINESS_CHART_USER_SETUP)
}  // namespace bc2pg
