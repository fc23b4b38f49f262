// The bssi_memorg_struct_setup2 table (BC table 70211004): its record Bssi_memorg_struct_setup2 and its
// copier, staged in q.bc_bssi_memorg_struct_setup2. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// There are eleven fields, in listed order: four integer (entry, parent entry, sibling sequence,
// indentation), three text and four boolean. No K entry is needed, because the longest lowercase
// name, bssi_sibling_sequence_no, has 24 characters.
#define BC2PG_TABLE_BSSI_MEMORG_STRUCT_SETUP2(TABLE, F, K)                                           \
  TABLE(Bssi_memorg_struct_setup2, bssi_memorg_struct_setup2, 70211004, "bssi_memorg_struct_setup2") \
  F(Bssi_entry_no, integer)                                                                          \
  F(Bssi_parent_entry_no, integer)                                                                   \
  F(Bssi_sibling_sequence_no, integer)                                                               \
  F(Bssi_presentation_order, text)                                                                   \
  F(Bssi_indentation, integer)                                                                       \
  F(Bssi_entity_id, text)                                                                            \
  F(Bssi_intercompany, boolean)                                                                      \
  F(Bssi_has_children, boolean)                                                                      \
  F(Bssi_icthorugh, text)                                                                            \
  F(Bssi_follow_path, boolean)                                                                       \
  F(Bssi_through_p_to_p, boolean)

namespace bc2pg {
// Declares the record and copier in bc2pg. The .cpp passes this same list macro to
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMORG_STRUCT_SETUP2)
}  // namespace bc2pg
