// The gl_item_ledger_relation table (BC table 5823): its record Gl_item_ledger_relation and its copier,
// staged in q.bc_gl_item_ledger_relation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_ITEM_LEDGER_RELATION(TABLE, F, K)                                   \
  TABLE(Gl_item_ledger_relation, gl_item_ledger_relation, 5823, "gl_item_ledger_relation") \
  F(G_l_entry_no, integer)                                                                 \
  F(Value_entry_no, integer)                                                               \
  F(G_l_register_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ITEM_LEDGER_RELATION)
}  // namespace bc2pg
