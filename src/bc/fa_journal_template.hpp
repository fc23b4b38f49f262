// The fa_journal_template table (BC table 5619): its record Fa_journal_template and its copier, staged in
// q.bc_fa_journal_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_JOURNAL_TEMPLATE(TABLE, F, K)                           \
  TABLE(Fa_journal_template, fa_journal_template, 5619, "fa_journal_template") \
  F(Name, Text)                                                                \
  F(Description, Text)                                                         \
  F(Test_report_id, Integer)                                                   \
  F(Page_id, Integer)                                                          \
  F(Posting_report_id, Integer)                                                \
  F(Force_posting_report, Boolean)                                             \
  F(Source_code, Text)                                                         \
  F(Reason_code, Text)                                                         \
  F(Recurring, Boolean)                                                        \
  F(Test_report_caption, Text)                                                 \
  F(Page_caption, Text)                                                        \
  F(Posting_report_caption, Text)                                              \
  F(Maint_posting_report_id, Integer)                                          \
  F(Maint_posting_report_caption, Text)                                        \
  F(No_series, Text)                                                           \
  F(Posting_no_series, Text)                                                   \
  F(Increment_batch_name, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_JOURNAL_TEMPLATE)
}  // namespace bc2pg
