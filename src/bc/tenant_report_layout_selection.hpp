// The tenant_report_layout_selection table (BC table 2000000233): its record Tenant_report_layout_selection
// and its copier, staged in q.bc_tenant_report_layout_selection. Declared once here; copier/table.hpp builds
// the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_REPORT_LAYOUT_SELECTION(TABLE, F, K)                     \
  TABLE(Tenant_report_layout_selection, tenant_report_layout_selection, 2000000233, \
        "tenant_report_layout_selection")                                           \
  F(Report_id, integer)                                                             \
  F(Layout_name, text)                                                              \
  F(App_id, text)                                                                   \
  F(Company_name, text)                                                             \
  F(User_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_REPORT_LAYOUT_SELECTION)
}  // namespace bc2pg
