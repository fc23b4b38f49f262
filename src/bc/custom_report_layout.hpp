// The custom_report_layout table (BC table 9650): its record Custom_report_layout and its copier, staged in
// q.bc_custom_report_layout. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CUSTOM_REPORT_LAYOUT(TABLE, F, K)                             \
  TABLE(Custom_report_layout, custom_report_layout, 9650, "custom_report_layout") \
  F(Code, Text)                                                                   \
  F(Report_id, Integer)                                                           \
  F(Report_name, Text)                                                            \
  F(Company_name, Text)                                                           \
  F(Type, Text)                                                                   \
  K(Layout, Bytes, "layout_1")                                                    \
  F(Last_modified, Date_time)                                                     \
  F(Last_modified_by_user, Text)                                                  \
  F(File_extension, Text)                                                         \
  F(Description, Text)                                                            \
  F(Custom_xml_part, Bytes)                                                       \
  F(App_id, Text)                                                                 \
  F(Built_in, Boolean)                                                            \
  F(Layout_last_updated, Date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOM_REPORT_LAYOUT)
}  // namespace bc2pg
