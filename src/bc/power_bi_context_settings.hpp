// The power_bi_context_settings table (BC table 6314): its record Power_bi_context_settings and its copier,
// staged in q.bc_power_bi_context_settings. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_POWER_BI_CONTEXT_SETTINGS(TABLE, F, K)                                       \
  TABLE(Power_bi_context_settings, power_bi_context_settings, 6314, "power_bi_context_settings") \
  F(User_sid, text)                                                                              \
  F(Context, text)                                                                               \
  F(Selected_element_id, text)                                                                   \
  F(Selected_element_type, text)                                                                 \
  F(Lock_to_selected_element, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POWER_BI_CONTEXT_SETTINGS)
}  // namespace bc2pg
