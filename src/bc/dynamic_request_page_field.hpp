// The dynamic_request_page_field table (BC table 1516): its record Dynamic_request_page_field and its copier,
// staged in q.bc_dynamic_request_page_field. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DYNAMIC_REQUEST_PAGE_FIELD(TABLE, F, K)                                         \
  TABLE(Dynamic_request_page_field, dynamic_request_page_field, 1516, "dynamic_request_page_field") \
  F(Table_id, integer)                                                                              \
  F(Field_id, integer)                                                                              \
  F(Table_name, text)                                                                               \
  F(Table_caption, text)                                                                            \
  F(Field_name, text)                                                                               \
  F(Field_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DYNAMIC_REQUEST_PAGE_FIELD)
}  // namespace bc2pg
