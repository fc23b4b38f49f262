// The tenant_report_layout table (BC table 2000000232): its record Tenant_report_layout and its copier,
// staged in q.bc_tenant_report_layout. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_REPORT_LAYOUT(TABLE, F, K)                                   \
  TABLE(Tenant_report_layout, tenant_report_layout, 2000000232, "tenant_report_layout") \
  F(Report_id, Integer)                                                                 \
  F(Name, Text)                                                                         \
  K(Caption, Text, "caption_1")                                                         \
  F(Caption_ml, Text)                                                                   \
  F(App_id, Text)                                                                       \
  F(Company_name, Text)                                                                 \
  K(Layout, Text, "layout_1")                                                           \
  F(Layout_format, Text)                                                                \
  F(Custom_type, Text)                                                                  \
  F(Mime_type, Text)                                                                    \
  F(Description, Text)                                                                  \
  F(Is_obsolete, Boolean)                                                               \
  K(Excel_layout_multiple_data_sheets, Text, "excel_layout_multiple_data_she")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_REPORT_LAYOUT)
}  // namespace bc2pg
