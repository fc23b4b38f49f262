// The report_selections table (BC table 77): its record Report_selections and its copier, staged in
// q.bc_report_selections. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_REPORT_SELECTIONS(TABLE, F, K)                     \
  TABLE(Report_selections, report_selections, 77, "report_selections") \
  F(Usage, Text)                                                       \
  F(Sequence, Text)                                                    \
  F(Report_id, Integer)                                                \
  F(Report_caption, Text)                                              \
  F(Custom_report_layout_code, Text)                                   \
  F(Use_for_email_attachment, Boolean)                                 \
  F(Use_for_email_body, Boolean)                                       \
  F(Email_body_layout_code, Text)                                      \
  F(Email_body_layout_description, Text)                               \
  F(Email_body_layout_type, Text)                                      \
  F(Email_body_layout_name, Text)                                      \
  F(Email_body_layout_app_id, Text)                                    \
  F(Email_body_layout_publisher, Text)                                 \
  F(Email_body_layout_caption, Text)                                   \
  F(Report_layout_name, Text)                                          \
  F(Report_layout_app_id, Text)                                        \
  F(Report_layout_caption, Text)                                       \
  F(Report_layout_publisher, Text)                                     \
  F(Bssi_entity, Text)                                                 \
  F(Bssi_report_caption, Text)                                         \
  F(Bssi_report_name, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REPORT_SELECTIONS)
}  // namespace bc2pg
