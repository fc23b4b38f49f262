// The bssi_memintercompany_setup table (BC table 70210835): its record Bssi_memintercompany_setup and its
// copier, staged in q.bc_bssi_memintercompany_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// There are forty-six fields, and nine are K entries. Each K entry's lowercase name runs past 30
// characters, so it carries that name cut at 30. For example, Bssi_destination_due_from_act_code
// gives bssi_destination_due_from_act_, which ends in the underscore that falls 30th.
// Bssi_dest_due_to_act_name_new, at 29 characters, stays an F, while its due_from counterpart, at
// 31, needs K. The four dimension set id fields show that K carries integer as well as text. The
// 32 short-dim text fields run org dt, org df, dest dt, dest df, each numbered 1 to 8, in that
// order.
#define BC2PG_TABLE_BSSI_MEMINTERCOMPANY_SETUP(TABLE, F, K)                                             \
  TABLE(Bssi_memintercompany_setup, bssi_memintercompany_setup, 70210835, "bssi_memintercompany_setup") \
  F(Bssi_origin_entity_id, text)                                                                        \
  F(Bssi_destination_entity_id, text)                                                                   \
  F(Bssi_origin_due_to_act_code, text)                                                                  \
  F(Bssi_origin_due_from_act_code, text)                                                                \
  K(Bssi_destination_due_to_act_code, text, "bssi_destination_due_to_act_co")                           \
  K(Bssi_destination_due_from_act_code, text, "bssi_destination_due_from_act_")                         \
  K(Bssi_origin_due_to_act_name_new, text, "bssi_origin_due_to_act_name_ne")                            \
  K(Bssi_origin_due_from_act_name_new, text, "bssi_origin_due_from_act_name_")                          \
  F(Bssi_dest_due_to_act_name_new, text)                                                                \
  K(Bssi_dest_due_from_act_name_new, text, "bssi_dest_due_from_act_name_ne")                            \
  K(Bssi_org_due_from_dimension_set_id, integer, "bssi_org_due_from_dimension_se")                      \
  K(Bssi_org_due_to_dimension_set_id, integer, "bssi_org_due_to_dimension_set_")                        \
  K(Bssi_dest_due_from_dimension_set_id, integer, "bssi_dest_due_from_dimension_s")                     \
  K(Bssi_dest_due_to_dimension_set_id, integer, "bssi_dest_due_to_dimension_set")                       \
  F(Bssi_org_dtshort_dim1, text)                                                                        \
  F(Bssi_org_dtshort_dim2, text)                                                                        \
  F(Bssi_org_dtshort_dim3, text)                                                                        \
  F(Bssi_org_dtshort_dim4, text)                                                                        \
  F(Bssi_org_dtshort_dim5, text)                                                                        \
  F(Bssi_org_dtshort_dim6, text)                                                                        \
  F(Bssi_org_dtshort_dim7, text)                                                                        \
  F(Bssi_org_dtshort_dim8, text)                                                                        \
  F(Bssi_org_dfshort_dim1, text)                                                                        \
  F(Bssi_org_dfshort_dim2, text)                                                                        \
  F(Bssi_org_dfshort_dim3, text)                                                                        \
  F(Bssi_org_dfshort_dim4, text)                                                                        \
  F(Bssi_org_dfshort_dim5, text)                                                                        \
  F(Bssi_org_dfshort_dim6, text)                                                                        \
  F(Bssi_org_dfshort_dim7, text)                                                                        \
  F(Bssi_org_dfshort_dim8, text)                                                                        \
  F(Bssi_dest_dtshort_dim1, text)                                                                       \
  F(Bssi_dest_dtshort_dim2, text)                                                                       \
  F(Bssi_dest_dtshort_dim3, text)                                                                       \
  F(Bssi_dest_dtshort_dim4, text)                                                                       \
  F(Bssi_dest_dtshort_dim5, text)                                                                       \
  F(Bssi_dest_dtshort_dim6, text)                                                                       \
  F(Bssi_dest_dtshort_dim7, text)                                                                       \
  F(Bssi_dest_dtshort_dim8, text)                                                                       \
  F(Bssi_dest_dfshort_dim1, text)                                                                       \
  F(Bssi_dest_dfshort_dim2, text)                                                                       \
  F(Bssi_dest_dfshort_dim3, text)                                                                       \
  F(Bssi_dest_dfshort_dim4, text)                                                                       \
  F(Bssi_dest_dfshort_dim5, text)                                                                       \
  F(Bssi_dest_dfshort_dim6, text)                                                                       \
  F(Bssi_dest_dfshort_dim7, text)                                                                       \
  F(Bssi_dest_dfshort_dim8, text)

namespace bc2pg {
// Declares the record and copier in bc2pg from this list. The .cpp passes the same list to
// BC2PG_DEFINE_TABLE, so both see one set of 46 entries in one order. A K string is a literal
// written by hand, so renaming its field leaves the 30-character string unchanged unless it is
// edited as well.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMINTERCOMPANY_SETUP)
}  // namespace bc2pg
