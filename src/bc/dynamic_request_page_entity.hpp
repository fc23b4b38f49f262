// The dynamic_request_page_entity table (BC table 1515): its record Dynamic_request_page_entity and its
// copier, staged in q.bc_dynamic_request_page_entity. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 1515 with only F entries, so no entry supplies its own column name.
// Integer tags mark Table_id, Related_table_id and Sequence_no; all other members are text.
#define BC2PG_TABLE_DYNAMIC_REQUEST_PAGE_ENTITY(TABLE, F, K)                                           \
  TABLE(Dynamic_request_page_entity, dynamic_request_page_entity, 1515, "dynamic_request_page_entity") \
  F(Name, text)                                                                                        \
  F(Description, text)                                                                                 \
  F(Table_id, integer)                                                                                 \
  F(Table_name, text)                                                                                  \
  F(Table_caption, text)                                                                               \
  F(Related_table_id, integer)                                                                         \
  F(Related_table_name, text)                                                                          \
  F(Related_table_caption, text)                                                                       \
  F(Sequence_no, integer)

namespace bc2pg {
// Expands the list into declarations; dynamic_request_page_entity.cpp expands it again for the
// definitions, so both stay in step with every edit here.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DYNAMIC_REQUEST_PAGE_ENTITY)
}  // namespace bc2pg
