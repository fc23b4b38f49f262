// The bssi_memhdr_entity_for_excel table (BC table 70211019): its record Bssi_memhdr_entity_for_excel and its
// copier, staged in q.bc_bssi_memhdr_entity_for_excel. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMHDR_ENTITY_FOR_EXCEL(TABLE, F, K)                 \
  TABLE(Bssi_memhdr_entity_for_excel, bssi_memhdr_entity_for_excel, 70211019, \
        "bssi_memhdr_entity_for_excel")                                       \
  F(User_id, text)                                                            \
  F(Page_id, integer)                                                         \
  F(Bssi_entity_id, text)                                                     \
  F(Bssi_entity_idfilter, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMHDR_ENTITY_FOR_EXCEL)
}  // namespace bc2pg
