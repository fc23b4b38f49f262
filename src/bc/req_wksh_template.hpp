// The req_wksh_template table (BC table 244): its record Req_wksh_template and its copier, staged in
// q.bc_req_wksh_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_REQ_WKSH_TEMPLATE(TABLE, F, K)                      \
  TABLE(Req_wksh_template, req_wksh_template, 244, "req_wksh_template") \
  F(Name, text)                                                         \
  F(Description, text)                                                  \
  F(Page_id, integer)                                                   \
  F(Recurring, boolean)                                                 \
  F(Page_caption, text)                                                 \
  F(Increment_batch_name, boolean)                                      \
  F(Type, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REQ_WKSH_TEMPLATE)
}  // namespace bc2pg
