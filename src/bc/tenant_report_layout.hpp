// The tenant_report_layout table (BC table 2000000232): its record Tenant_report_layout and its copier,
// staged in q.bc_tenant_report_layout. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This is an X-macro row list. The caller supplies TABLE, F and K, and the rows expand in the
// order written, so moving a row moves whatever is generated for it. K rows carry a quoted name of
// their own. Caption and Layout get the lowercase member name plus _1.
// Excel_layout_multiple_data_sheets is cut to its first 30 characters, giving
// excel_layout_multiple_data_she.
#define BC2PG_TABLE_TENANT_REPORT_LAYOUT(TABLE, F, K)                                   \
  TABLE(Tenant_report_layout, tenant_report_layout, 2000000232, "tenant_report_layout") \
  F(Report_id, integer)                                                                 \
  F(Name, text)                                                                         \
  K(Caption, text, "caption_1")                                                         \
  F(Caption_ml, text)                                                                   \
  F(App_id, text)                                                                       \
  F(Company_name, text)                                                                 \
  K(Layout, text, "layout_1")                                                           \
  F(Layout_format, text)                                                                \
  F(Custom_type, text)                                                                  \
  F(Mime_type, text)                                                                    \
  F(Description, text)                                                                  \
  F(Is_obsolete, boolean)                                                               \
  K(Excel_layout_multiple_data_sheets, text, "excel_layout_multiple_data_she")

namespace bc2pg {
// Passes the list macro by name, without parentheses, so the declaring macro can invoke it inside
// bc2pg with its own TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_REPORT_LAYOUT)
}  // namespace bc2pg
