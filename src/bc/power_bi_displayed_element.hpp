// The power_bi_displayed_element table (BC table 6312): its record Power_bi_displayed_element and its copier,
// staged in q.bc_power_bi_displayed_element. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 6312, with eleven F rows and no K rows. Nine rows use text and two use
// boolean. Rows after the TABLE row expand in the order written. The last row,
// Show_panes_in_expanded_mode, has no trailing backslash and so ends the macro; a new final row
// needs a backslash added to it.
#define BC2PG_TABLE_POWER_BI_DISPLAYED_ELEMENT(TABLE, F, K)                                         \
  TABLE(Power_bi_displayed_element, power_bi_displayed_element, 6312, "power_bi_displayed_element") \
  F(User_sid, text)                                                                                 \
  F(Context, text)                                                                                  \
  F(Element_id, text)                                                                               \
  F(Element_type, text)                                                                             \
  F(Element_name, text)                                                                             \
  F(Element_embed_url, text)                                                                        \
  F(Workspace_id, text)                                                                             \
  F(Workspace_name, text)                                                                           \
  F(Report_page, text)                                                                              \
  F(Show_panes_in_normal_mode, boolean)                                                             \
  F(Show_panes_in_expanded_mode, boolean)

namespace bc2pg {
// This declaration and the DEFINE in power_bi_displayed_element.cpp name the same list macro, so a
// field added to the list reaches both.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POWER_BI_DISPLAYED_ELEMENT)
}  // namespace bc2pg
