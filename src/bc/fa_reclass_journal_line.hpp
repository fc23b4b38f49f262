// The fa_reclass_journal_line table (BC table 5624): its record Fa_reclass_journal_line and its copier,
// staged in q.bc_fa_reclass_journal_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_RECLASS_JOURNAL_LINE(TABLE, F, K)                                   \
  TABLE(Fa_reclass_journal_line, fa_reclass_journal_line, 5624, "fa_reclass_journal_line") \
  F(Journal_template_name, Text)                                                           \
  F(Journal_batch_name, Text)                                                              \
  F(Line_no, Integer)                                                                      \
  F(Fa_no, Text)                                                                           \
  F(New_fa_no, Text)                                                                       \
  F(Fa_posting_date, Date_only)                                                            \
  F(Posting_date, Date_only)                                                               \
  F(Depreciation_book_code, Text)                                                          \
  F(Reclassify_acq_cost_amount, Number)                                                    \
  F(Reclassify_acq_cost_percent, Number)                                                   \
  F(Reclassify_acquisition_cost, Boolean)                                                  \
  F(Reclassify_depreciation, Boolean)                                                      \
  F(Reclassify_write_down, Boolean)                                                        \
  F(Reclassify_appreciation, Boolean)                                                      \
  F(Reclassify_custom_1, Boolean)                                                          \
  F(Reclassify_custom_2, Boolean)                                                          \
  F(Reclassify_salvage_value, Boolean)                                                     \
  F(Insert_bal_account, Boolean)                                                           \
  F(Description, Text)                                                                     \
  F(Document_no, Text)                                                                     \
  F(Calc_db1_depr_amount, Boolean)                                                         \
  F(Bssi_entity_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_RECLASS_JOURNAL_LINE)
}  // namespace bc2pg
