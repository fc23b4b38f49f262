// The approval_entry table (BC table 454): its record Approval_entry and its copier, staged in
// q.bc_approval_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_APPROVAL_ENTRY(TABLE, F, K)                \
  TABLE(Approval_entry, approval_entry, 454, "approval_entry") \
  F(Table_id, Integer)                                         \
  F(Document_type, Text)                                       \
  F(Document_no, Text)                                         \
  F(Sequence_no, Integer)                                      \
  F(Approval_code, Text)                                       \
  F(Sender_id, Text)                                           \
  F(Salespers_purch_code, Text)                                \
  F(Approver_id, Text)                                         \
  F(Status, Text)                                              \
  F(Date_time_sent_for_approval, Date_time)                    \
  F(Last_date_time_modified, Date_time)                        \
  F(Last_modified_by_user_id, Text)                            \
  F(Comment, Boolean)                                          \
  F(Due_date, Date_only)                                       \
  F(Amount, Number)                                            \
  F(Amount_lcy, Number)                                        \
  F(Currency_code, Text)                                       \
  F(Approval_type, Text)                                       \
  F(Limit_type, Text)                                          \
  F(Available_credit_limit_lcy, Number)                        \
  F(Pending_approvals, Integer)                                \
  F(Record_id_to_approve, Text)                                \
  F(Delegation_date_formula, Text)                             \
  F(Number_of_approved_requests, Integer)                      \
  F(Number_of_rejected_requests, Integer)                      \
  F(Entry_no, Integer)                                         \
  F(Workflow_step_instance_id, Text)                           \
  F(Related_to_change, Boolean)                                \
  F(Bssi_entity_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_APPROVAL_ENTRY)
}  // namespace bc2pg
