// The cost_journal_batch table (BC table 1102): its record Cost_journal_batch and its copier, staged in
// q.bc_cost_journal_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COST_JOURNAL_BATCH(TABLE, F, K)                         \
  TABLE(Cost_journal_batch, cost_journal_batch, 1102, "cost_journal_batch") \
  F(Journal_template_name, text)                                            \
  F(Name, text)                                                             \
  F(Description, text)                                                      \
  F(Reason_code, text)                                                      \
  F(Bal_cost_type_no, text)                                                 \
  F(Bal_cost_center_code, text)                                             \
  F(Bal_cost_object_code, text)                                             \
  F(Delete_after_posting, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COST_JOURNAL_BATCH)
}  // namespace bc2pg
