// The report_selections table (BC table 77): its record Report_selections and its copier, staged in
// q.bc_report_selections. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The field list for report_selections (table 77) has 21 entries, all passed to F and expanded in
// this order. Its first four match report_selection_warehouse's whole list in name, type and
// order: Usage and Sequence as text, Report_id as integer and Report_caption as text.
// Use_for_email_attachment and Use_for_email_body are boolean. The other eighteen are text,
// including the seven Email_body_layout_* and four Report_layout_* fields.
#define BC2PG_TABLE_REPORT_SELECTIONS(TABLE, F, K)                     \
  TABLE(Report_selections, report_selections, 77, "report_selections") \
  F(Usage, text)                                                       \
  F(Sequence, text)                                                    \
  F(Report_id, integer)                                                \
  F(Report_caption, text)                                              \
  F(Custom_report_layout_code, text)                                   \
  F(Use_for_email_attachment, boolean)                                 \
  F(Use_for_email_body, boolean)                                       \
  F(Email_body_layout_code, text)                                      \
  F(Email_body_layout_description, text)                               \
  F(Email_body_layout_type, text)                                      \
  F(Email_body_layout_name, text)                                      \
  F(Email_body_layout_app_id, text)                                    \
  F(Email_body_layout_publisher, text)                                 \
  F(Email_body_layout_caption, text)                                   \
  F(Report_layout_name, text)                                          \
  F(Report_layout_app_id, text)                                        \
  F(Report_layout_caption, text)                                       \
  F(Report_layout_publisher, text)                                     \
  F(Bssi_entity, text)                                                 \
  F(Bssi_report_caption, text)                                         \
  F(Bssi_report_name, text)

namespace bc2pg {
// Declares the report_selections record and copier within bc2pg from the list above.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REPORT_SELECTIONS)
}  // namespace bc2pg
