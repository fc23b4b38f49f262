// The requisition_wksh_name table (BC table 245): its record Requisition_wksh_name and its copier, staged in
// q.bc_requisition_wksh_name. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_REQUISITION_WKSH_NAME(TABLE, F, K)                              \
  TABLE(Requisition_wksh_name, requisition_wksh_name, 245, "requisition_wksh_name") \
  F(Worksheet_template_name, text)                                                  \
  F(Name, text)                                                                     \
  F(Description, text)                                                              \
  F(Template_type, text)                                                            \
  F(Recurring, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REQUISITION_WKSH_NAME)
}  // namespace bc2pg
