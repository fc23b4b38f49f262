// The bssi_memprice_list_filter_temp table (BC table 70210844): its record Bssi_memprice_list_filter_temp and
// its copier, staged in q.bc_bssi_memprice_list_filter_temp. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMPRICE_LIST_FILTER_TEMP(TABLE, F, K)                   \
  TABLE(Bssi_memprice_list_filter_temp, bssi_memprice_list_filter_temp, 70210844, \
        "bssi_memprice_list_filter_temp")                                         \
  F(Bssi_entity_id, text)                                                         \
  F(Bssi_user_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMPRICE_LIST_FILTER_TEMP)
}  // namespace bc2pg
