// The qox_config_dim_change table (BC table 54103): its record Qox_config_dim_change and its copier, staged
// in q.bc_qox_config_dim_change. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE(TABLE, F, K)                                \
  TABLE(Qox_config_dim_change, qox_config_dim_change, 54103, "qox_config_dim_change") \
  F(No, integer)                                                                      \
  F(Config_name, text)                                                                \
  F(Max_batch_size, integer)                                                          \
  F(Max_subsequent_errors, integer)                                                   \
  F(Dimensions_used_bitmask, integer)                                                 \
  F(Dimensions_used_display, text)                                                    \
  F(Created_by, text)                                                                 \
  F(Modified_by, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE)
}  // namespace bc2pg
