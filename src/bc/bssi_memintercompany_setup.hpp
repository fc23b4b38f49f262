// The bssi_memintercompany_setup table (BC table 70210835): its record Bssi_memintercompany_setup and its
// copier, staged in q.bc_bssi_memintercompany_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMINTERCOMPANY_SETUP(TABLE, F, K)                                             \
  TABLE(Bssi_memintercompany_setup, bssi_memintercompany_setup, 70210835, "bssi_memintercompany_setup") \
  F(Bssi_origin_entity_id, Text)                                                                        \
  F(Bssi_destination_entity_id, Text)                                                                   \
  F(Bssi_origin_due_to_act_code, Text)                                                                  \
  F(Bssi_origin_due_from_act_code, Text)                                                                \
  K(Bssi_destination_due_to_act_code, Text, "bssi_destination_due_to_act_co")                           \
  K(Bssi_destination_due_from_act_code, Text, "bssi_destination_due_from_act_")                         \
  K(Bssi_origin_due_to_act_name_new, Text, "bssi_origin_due_to_act_name_ne")                            \
  K(Bssi_origin_due_from_act_name_new, Text, "bssi_origin_due_from_act_name_")                          \
  F(Bssi_dest_due_to_act_name_new, Text)                                                                \
  K(Bssi_dest_due_from_act_name_new, Text, "bssi_dest_due_from_act_name_ne")                            \
  K(Bssi_org_due_from_dimension_set_id, Integer, "bssi_org_due_from_dimension_se")                      \
  K(Bssi_org_due_to_dimension_set_id, Integer, "bssi_org_due_to_dimension_set_")                        \
  K(Bssi_dest_due_from_dimension_set_id, Integer, "bssi_dest_due_from_dimension_s")                     \
  K(Bssi_dest_due_to_dimension_set_id, Integer, "bssi_dest_due_to_dimension_set")                       \
  F(Bssi_org_dtshort_dim1, Text)                                                                        \
  F(Bssi_org_dtshort_dim2, Text)                                                                        \
  F(Bssi_org_dtshort_dim3, Text)                                                                        \
  F(Bssi_org_dtshort_dim4, Text)                                                                        \
  F(Bssi_org_dtshort_dim5, Text)                                                                        \
  F(Bssi_org_dtshort_dim6, Text)                                                                        \
  F(Bssi_org_dtshort_dim7, Text)                                                                        \
  F(Bssi_org_dtshort_dim8, Text)                                                                        \
  F(Bssi_org_dfshort_dim1, Text)                                                                        \
  F(Bssi_org_dfshort_dim2, Text)                                                                        \
  F(Bssi_org_dfshort_dim3, Text)                                                                        \
  F(Bssi_org_dfshort_dim4, Text)                                                                        \
  F(Bssi_org_dfshort_dim5, Text)                                                                        \
  F(Bssi_org_dfshort_dim6, Text)                                                                        \
  F(Bssi_org_dfshort_dim7, Text)                                                                        \
  F(Bssi_org_dfshort_dim8, Text)                                                                        \
  F(Bssi_dest_dtshort_dim1, Text)                                                                       \
  F(Bssi_dest_dtshort_dim2, Text)                                                                       \
  F(Bssi_dest_dtshort_dim3, Text)                                                                       \
  F(Bssi_dest_dtshort_dim4, Text)                                                                       \
  F(Bssi_dest_dtshort_dim5, Text)                                                                       \
  F(Bssi_dest_dtshort_dim6, Text)                                                                       \
  F(Bssi_dest_dtshort_dim7, Text)                                                                       \
  F(Bssi_dest_dtshort_dim8, Text)                                                                       \
  F(Bssi_dest_dfshort_dim1, Text)                                                                       \
  F(Bssi_dest_dfshort_dim2, Text)                                                                       \
  F(Bssi_dest_dfshort_dim3, Text)                                                                       \
  F(Bssi_dest_dfshort_dim4, Text)                                                                       \
  F(Bssi_dest_dfshort_dim5, Text)                                                                       \
  F(Bssi_dest_dfshort_dim6, Text)                                                                       \
  F(Bssi_dest_dfshort_dim7, Text)                                                                       \
  F(Bssi_dest_dfshort_dim8, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMINTERCOMPANY_SETUP)
}  // namespace bc2pg
