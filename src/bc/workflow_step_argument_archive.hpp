// The workflow_step_argument_archive table (BC table 1531): its record Workflow_step_argument_archive and its
// copier, staged in q.bc_workflow_step_argument_archive. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_STEP_ARGUMENT_ARCHIVE(TABLE, F, K)               \
  TABLE(Workflow_step_argument_archive, workflow_step_argument_archive, 1531, \
        "workflow_step_argument_archive")                                     \
  F(Id, Text)                                                                 \
  F(Type, Text)                                                               \
  F(General_journal_template_name, Text)                                      \
  F(General_journal_batch_name, Text)                                         \
  F(Notification_user_id, Text)                                               \
  F(Notification_user_license_type, Text)                                     \
  F(Response_function_name, Text)                                             \
  F(Link_target_page, Integer)                                                \
  F(Custom_link, Text)                                                        \
  F(Event_conditions, Bytes)                                                  \
  F(Approver_type, Text)                                                      \
  F(Approver_limit_type, Text)                                                \
  F(Workflow_user_group_code, Text)                                           \
  F(Due_date_formula, Text)                                                   \
  K(Message, Text, "message_1")                                               \
  F(Delegate_after, Text)                                                     \
  F(Show_confirmation_message, Boolean)                                       \
  F(Table_no, Integer)                                                        \
  F(Field_no, Integer)                                                        \
  F(Field_caption, Text)                                                      \
  F(Approver_user_id, Text)                                                   \
  F(Response_type, Text)                                                      \
  F(Response_user_id, Text)                                                   \
  F(Response_option_group, Text)                                              \
  F(Original_record_id, Text)                                                 \
  F(E_document_service, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_STEP_ARGUMENT_ARCHIVE)
}  // namespace bc2pg
