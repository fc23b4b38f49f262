// The bssi_memsecurity_source_temp table (BC table 70210832): its record Bssi_memsecurity_source_temp and its
// copier, staged in q.bc_bssi_memsecurity_source_temp. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMSECURITY_SOURCE_TEMP(TABLE, F, K)                 \
  TABLE(Bssi_memsecurity_source_temp, bssi_memsecurity_source_temp, 70210832, \
        "bssi_memsecurity_source_temp")                                       \
  F(Bssi_source_id, text)                                                     \
  F(Bssi_source_name, text)                                                   \
  F(Bssi_display_name, text)                                                  \
  F(Bssi_dim, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMSECURITY_SOURCE_TEMP)
}  // namespace bc2pg
