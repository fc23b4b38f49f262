// The iwx_doc_xtender_setup table (BC table 70097820): its record Iwx_doc_xtender_setup and its copier,
// staged in q.bc_iwx_doc_xtender_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IWX_DOC_XTENDER_SETUP(TABLE, F, K)                                   \
  TABLE(Iwx_doc_xtender_setup, iwx_doc_xtender_setup, 70097820, "iwx_doc_xtender_setup") \
  F(Primary_key, Text)                                                                   \
  F(Drop_behavior, Text)                                                                 \
  F(Duplicate_behavior, Text)                                                            \
  F(File_storage_behavior, Text)                                                         \
  F(Share_point_host, Text)                                                              \
  F(Share_point_site, Text)                                                              \
  F(Share_point_folder, Text)                                                            \
  F(Warehouse_insight_integration, Text)                                                 \
  F(Client_id, Text)                                                                     \
  F(Auto_create_share_link, Text)                                                        \
  F(Non_interactive_integration, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_DOC_XTENDER_SETUP)
}  // namespace bc2pg
