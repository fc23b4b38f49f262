// The gl_entry_vat_entry_link table (BC table 253): its record Gl_entry_vat_entry_link and its copier, staged
// in q.bc_gl_entry_vat_entry_link. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_ENTRY_VAT_ENTRY_LINK(TABLE, F, K)                                  \
  TABLE(Gl_entry_vat_entry_link, gl_entry_vat_entry_link, 253, "gl_entry_vat_entry_link") \
  F(G_l_entry_no, integer)                                                                \
  F(Vat_entry_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ENTRY_VAT_ENTRY_LINK)
}  // namespace bc2pg
