// The workflow_step_argument_archive table (BC table 1531): its record Workflow_step_argument_archive and its
// copier, staged in q.bc_workflow_step_argument_archive. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 1531, handed to whichever macros are passed as TABLE, F and K. TABLE names
// the record, the snake-case name, the BC table number and the name string. Each F gives a field
// and its column type. The single K entry, Message, is the only one with a third argument, the
// string "message_1"; the table macros receive it together with the field and type.
// Event_conditions is the only bytes field here. The entries reach the macros in the order
// written.
#define BC2PG_TABLE_WORKFLOW_STEP_ARGUMENT_ARCHIVE(TABLE, F, K)               \
  TABLE(Workflow_step_argument_archive, workflow_step_argument_archive, 1531, \
        "workflow_step_argument_archive")                                     \
  F(Id, text)                                                                 \
  F(Type, text)                                                               \
  F(General_journal_template_name, text)                                      \
  F(General_journal_batch_name, text)                                         \
  F(Notification_user_id, text)                                               \
  F(Notification_user_license_type, text)                                     \
  F(Response_function_name, text)                                             \
  F(Link_target_page, integer)                                                \
  F(Custom_link, text)                                                        \
  F(Event_conditions, bytes)                                                  \
  F(Approver_type, text)                                                      \
  F(Approver_limit_type, text)                                                \
  F(Workflow_user_group_code, text)                                           \
  F(Due_date_formula, text)                                                   \
  K(Message, text, "message_1")                                               \
  F(Delegate_after, text)                                                     \
  F(Show_confirmation_message, boolean)                                       \
  F(Table_no, integer)                                                        \
  F(Field_no, integer)                                                        \
  F(Field_caption, text)                                                      \
  F(Approver_user_id, text)                                                   \
  F(Response_type, text)                                                      \
  F(Response_user_id, text)                                                   \
  F(Response_option_group, text)                                              \
  F(Original_record_id, text)                                                 \
  F(E_document_service, text)

namespace bc2pg {
// Applies the declaring macro to this list inside bc2pg, so the names it produces belong to that
// namespace. A field added or removed above changes what every user of this list expands to, the
// source file's definition included.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_STEP_ARGUMENT_ARCHIVE)
}  // namespace bc2pg
