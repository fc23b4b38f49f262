// The custom_report_selection table (BC table 9657): its record Custom_report_selection and its copier,
// staged in q.bc_custom_report_selection. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 9657, expanded entry by entry in this order. Every entry is a plain F, so
// no field here carries a separate quoted name as the K entries in other lists do.
// Selected_contacts_filter is the only bytes field; Use_for_email_attachment, Use_for_email_body
// and Use_email_from_contact are boolean, and the layout codes, names and app ids beside them are
// text.
#define BC2PG_TABLE_CUSTOM_REPORT_SELECTION(TABLE, F, K)                                   \
  TABLE(Custom_report_selection, custom_report_selection, 9657, "custom_report_selection") \
  F(Source_type, integer)                                                                  \
  F(Source_no, text)                                                                       \
  F(Usage, text)                                                                           \
  F(Sequence, integer)                                                                     \
  F(Report_id, integer)                                                                    \
  F(Report_caption, text)                                                                  \
  F(Custom_report_layout_code, text)                                                       \
  F(Custom_report_description, text)                                                       \
  F(Send_to_email, text)                                                                   \
  F(Use_for_email_attachment, boolean)                                                     \
  F(Use_for_email_body, boolean)                                                           \
  F(Email_body_layout_code, text)                                                          \
  F(Email_body_layout_description, text)                                                   \
  F(Use_email_from_contact, boolean)                                                       \
  F(Selected_contacts_filter, bytes)                                                       \
  F(Email_attachment_layout_name, text)                                                    \
  F(Email_attachment_layout_app_id, text)                                                  \
  F(Email_body_layout_name, text)                                                          \
  F(Email_body_layout_app_id, text)                                                        \
  F(Email_body_layout_caption, text)                                                       \
  F(Bssi_entity_idfilter, text)

namespace bc2pg {
// Hands the list to the declaring macro; custom_report_selection.cpp hands the same list to
// BC2PG_DEFINE_TABLE, so a field added here is picked up on both sides without editing that source
// file.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOM_REPORT_SELECTION)
}  // namespace bc2pg
