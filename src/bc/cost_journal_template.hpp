// The cost_journal_template table (BC table 1100): its record Cost_journal_template and its copier, staged in
// q.bc_cost_journal_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COST_JOURNAL_TEMPLATE(TABLE, F, K)                               \
  TABLE(Cost_journal_template, cost_journal_template, 1100, "cost_journal_template") \
  F(Name, text)                                                                      \
  F(Description, text)                                                               \
  F(Reason_code, text)                                                               \
  F(Source_code, text)                                                               \
  F(Posting_report_id, integer)                                                      \
  F(Posting_report_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COST_JOURNAL_TEMPLATE)
}  // namespace bc2pg
