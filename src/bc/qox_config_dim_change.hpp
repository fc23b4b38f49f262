// The qox_config_dim_change table (BC table 54103): its record Qox_config_dim_change and its copier, staged
// in q.bc_qox_config_dim_change. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE(TABLE, F, K)                                \
  TABLE(Qox_config_dim_change, qox_config_dim_change, 54103, "qox_config_dim_change") \
  F(No, Integer)                                                                      \
  F(Config_name, Text)                                                                \
  F(Max_batch_size, Integer)                                                          \
  F(Max_subsequent_errors, Integer)                                                   \
  F(Dimensions_used_bitmask, Integer)                                                 \
  F(Dimensions_used_display, Text)                                                    \
  F(Created_by, Text)                                                                 \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE)
}  // namespace bc2pg
