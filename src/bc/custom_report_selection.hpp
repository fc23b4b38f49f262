// The custom_report_selection table (BC table 9657): its record Custom_report_selection and its copier,
// staged in q.bc_custom_report_selection. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CUSTOM_REPORT_SELECTION(TABLE, F, K)                                   \
  TABLE(Custom_report_selection, custom_report_selection, 9657, "custom_report_selection") \
  F(Source_type, Integer)                                                                  \
  F(Source_no, Text)                                                                       \
  F(Usage, Text)                                                                           \
  F(Sequence, Integer)                                                                     \
  F(Report_id, Integer)                                                                    \
  F(Report_caption, Text)                                                                  \
  F(Custom_report_layout_code, Text)                                                       \
  F(Custom_report_description, Text)                                                       \
  F(Send_to_email, Text)                                                                   \
  F(Use_for_email_attachment, Boolean)                                                     \
  F(Use_for_email_body, Boolean)                                                           \
  F(Email_body_layout_code, Text)                                                          \
  F(Email_body_layout_description, Text)                                                   \
  F(Use_email_from_contact, Boolean)                                                       \
  F(Selected_contacts_filter, Bytes)                                                       \
  F(Email_attachment_layout_name, Text)                                                    \
  F(Email_attachment_layout_app_id, Text)                                                  \
  F(Email_body_layout_name, Text)                                                          \
  F(Email_body_layout_app_id, Text)                                                        \
  F(Email_body_layout_caption, Text)                                                       \
  F(Bssi_entity_idfilter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOM_REPORT_SELECTION)
}  // namespace bc2pg
