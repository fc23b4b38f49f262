// The iwx_doc_xtender_setup table (BC table 70097820): its record Iwx_doc_xtender_setup and its copier,
// staged in q.bc_iwx_doc_xtender_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Every field is text, including ones whose names read like switches, such as
// Auto_create_share_link and Non_interactive_integration; no field here uses boolean. Primary_key
// is an ordinary text field in the list, declared the same way as the others.
#define BC2PG_TABLE_IWX_DOC_XTENDER_SETUP(TABLE, F, K)                                   \
  TABLE(Iwx_doc_xtender_setup, iwx_doc_xtender_setup, 70097820, "iwx_doc_xtender_setup") \
  F(Primary_key, text)                                                                   \
  F(Drop_behavior, text)                                                                 \
  F(Duplicate_behavior, text)                                                            \
  F(File_storage_behavior, text)                                                         \
  F(Share_point_host, text)                                                              \
  F(Share_point_site, text)                                                              \
  F(Share_point_folder, text)                                                            \
  F(Warehouse_insight_integration, text)                                                 \
  F(Client_id, text)                                                                     \
  F(Auto_create_share_link, text)                                                        \
  F(Non_interactive_integration, text)

namespace bc2pg {
// Expands the list into declarations in bc2pg; iwx_doc_xtender_setup.cpp passes the same list to
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_DOC_XTENDER_SETUP)
}  // namespace bc2pg
