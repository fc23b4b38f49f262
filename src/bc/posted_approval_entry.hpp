// The posted_approval_entry table (BC table 456): its record Posted_approval_entry and its copier, staged in
// q.bc_posted_approval_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This list has 26 columns, all written as two-argument F entries, so no column carries the extra
// name string that K takes. The header's copier declarations and the .cpp's definitions both
// expand from this one list, so a column added, removed or retyped here changes both together.
// Entries expand in the written order, with Bssi_comment last. It is the only line without a
// trailing backslash, so a column appended after it needs that backslash first.
#define BC2PG_TABLE_POSTED_APPROVAL_ENTRY(TABLE, F, K)                              \
  TABLE(Posted_approval_entry, posted_approval_entry, 456, "posted_approval_entry") \
  F(Table_id, Integer)                                                              \
  F(Document_no, Text)                                                              \
  F(Sequence_no, Integer)                                                           \
  F(Approval_code, Text)                                                            \
  F(Sender_id, Text)                                                                \
  F(Salespers_purch_code, Text)                                                     \
  F(Approver_id, Text)                                                              \
  F(Status, Text)                                                                   \
  F(Date_time_sent_for_approval, Date_time)                                         \
  F(Last_date_time_modified, Date_time)                                             \
  F(Last_modified_by_id, Text)                                                      \
  F(Comment, Boolean)                                                               \
  F(Due_date, Date_only)                                                            \
  F(Amount, Number)                                                                 \
  F(Amount_lcy, Number)                                                             \
  F(Currency_code, Text)                                                            \
  F(Approval_type, Text)                                                            \
  F(Limit_type, Text)                                                               \
  F(Available_credit_limit_lcy, Number)                                             \
  F(Posted_record_id, Text)                                                         \
  F(Delegation_date_formula, Text)                                                  \
  F(Number_of_approved_requests, Integer)                                           \
  F(Number_of_rejected_requests, Integer)                                           \
  F(Iteration_no, Integer)                                                          \
  F(Entry_no, Integer)                                                              \
  F(Bssi_comment, Boolean)

namespace bc2pg {
// The list macro name passes through unexpanded because no parentheses follow it.
// BC2PG_DECLARE_TABLE, from copier/table.hpp included above, then applies it with its own TABLE, F
// and K. The .cpp includes only this header, so this header must keep that include for
// BC2PG_DEFINE_TABLE to be visible there.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_APPROVAL_ENTRY)
}  // namespace bc2pg
