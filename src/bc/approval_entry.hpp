// The approval_entry table (BC table 454): its record Approval_entry and its copier, staged in
// q.bc_approval_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 454, expanded in the written order by the caller's TABLE, F and K
// macros, all as F. Date_time_sent_for_approval and Last_date_time_modified carry date_time, while
// Due_date is date_only. Amount, Amount_lcy and Available_credit_limit_lcy are number. Comment and
// Related_to_change are boolean, and Record_id_to_approve and Delegation_date_formula are text.
// The longest names lowercase to 27 characters.
#define BC2PG_TABLE_APPROVAL_ENTRY(TABLE, F, K)                \
  TABLE(Approval_entry, approval_entry, 454, "approval_entry") \
  F(Table_id, integer)                                         \
  F(Document_type, text)                                       \
  F(Document_no, text)                                         \
  F(Sequence_no, integer)                                      \
  F(Approval_code, text)                                       \
  F(Sender_id, text)                                           \
  F(Salespers_purch_code, text)                                \
  F(Approver_id, text)                                         \
  F(Status, text)                                              \
  F(Date_time_sent_for_approval, date_time)                    \
  F(Last_date_time_modified, date_time)                        \
  F(Last_modified_by_user_id, text)                            \
  F(Comment, boolean)                                          \
  F(Due_date, date_only)                                       \
  F(Amount, number)                                            \
  F(Amount_lcy, number)                                        \
  F(Currency_code, text)                                       \
  F(Approval_type, text)                                       \
  F(Limit_type, text)                                          \
  F(Available_credit_limit_lcy, number)                        \
  F(Pending_approvals, integer)                                \
  F(Record_id_to_approve, text)                                \
  F(Delegation_date_formula, text)                             \
  F(Number_of_approved_requests, integer)                      \
  F(Number_of_rejected_requests, integer)                      \
  F(Entry_no, integer)                                         \
  F(Workflow_step_instance_id, text)                           \
  F(Related_to_change, boolean)                                \
  F(Bssi_entity_id, text)

namespace bc2pg {
// Expands the list as declarations inside bc2pg, and approval_entry.cpp passes the same list to
// BC2PG_DEFINE_TABLE, so one edit here changes both expansions.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_APPROVAL_ENTRY)
}  // namespace bc2pg
