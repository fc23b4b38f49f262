// The fa_reclass_journal_line table (BC table 5624): its record Fa_reclass_journal_line and its copier,
// staged in q.bc_fa_reclass_journal_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 5624. Entries reach the consuming macros in this order.
// Reclassify_acq_cost_amount and Reclassify_acq_cost_percent are both number fields. The
// Reclassify_ flags after them are boolean, and Fa_posting_date and Posting_date are separate
// date_only fields. Bssi_entity_id is listed as it stands. Every lowercased name is 30 characters
// or fewer, so no K column string is needed. Each line except the last must end in a backslash,
// including the line above any field added after Bssi_entity_id.
#define BC2PG_TABLE_FA_RECLASS_JOURNAL_LINE(TABLE, F, K)                                   \
  TABLE(Fa_reclass_journal_line, fa_reclass_journal_line, 5624, "fa_reclass_journal_line") \
  F(Journal_template_name, text)                                                           \
  F(Journal_batch_name, text)                                                              \
  F(Line_no, integer)                                                                      \
  F(Fa_no, text)                                                                           \
  F(New_fa_no, text)                                                                       \
  F(Fa_posting_date, date_only)                                                            \
  F(Posting_date, date_only)                                                               \
  F(Depreciation_book_code, text)                                                          \
  F(Reclassify_acq_cost_amount, number)                                                    \
  F(Reclassify_acq_cost_percent, number)                                                   \
  F(Reclassify_acquisition_cost, boolean)                                                  \
  F(Reclassify_depreciation, boolean)                                                      \
  F(Reclassify_write_down, boolean)                                                        \
  F(Reclassify_appreciation, boolean)                                                      \
  F(Reclassify_custom_1, boolean)                                                          \
  F(Reclassify_custom_2, boolean)                                                          \
  F(Reclassify_salvage_value, boolean)                                                     \
  F(Insert_bal_account, boolean)                                                           \
  F(Description, text)                                                                     \
  F(Document_no, text)                                                                     \
  F(Calc_db1_depr_amount, boolean)                                                         \
  F(Bssi_entity_id, text)

namespace bc2pg {
// Hands the list macro by name to the declaring macro, which supplies its own TABLE, F and K
// inside namespace bc2pg. The source file expands the same list, so declaration and definition
// stay in step.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_RECLASS_JOURNAL_LINE)
}  // namespace bc2pg
