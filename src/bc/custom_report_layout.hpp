// The custom_report_layout table (BC table 9650): its record Custom_report_layout and its copier, staged in
// q.bc_custom_report_layout. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 9650, expanded in the order written. Layout is the one K entry and carries
// the extra quoted name "layout_1" that F entries lack, while Custom_xml_part, the other bytes
// field, stays a plain F.
#define BC2PG_TABLE_CUSTOM_REPORT_LAYOUT(TABLE, F, K)                             \
  TABLE(Custom_report_layout, custom_report_layout, 9650, "custom_report_layout") \
  F(Code, text)                                                                   \
  F(Report_id, integer)                                                           \
  F(Report_name, text)                                                            \
  F(Company_name, text)                                                           \
  F(Type, text)                                                                   \
  K(Layout, bytes, "layout_1")                                                    \
  F(Last_modified, date_time)                                                     \
  F(Last_modified_by_user, text)                                                  \
  F(File_extension, text)                                                         \
  F(Description, text)                                                            \
  F(Custom_xml_part, bytes)                                                       \
  F(App_id, text)                                                                 \
  F(Built_in, boolean)                                                            \
  F(Layout_last_updated, date_time)

namespace bc2pg {
// Declares from this list; the K entry reaches the declaring macro through its own K parameter, so
// that macro decides what the quoted "layout_1" is used for.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOM_REPORT_LAYOUT)
}  // namespace bc2pg
