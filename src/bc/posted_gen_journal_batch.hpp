// The posted_gen_journal_batch table (BC table 182): its record Posted_gen_journal_batch and its copier,
// staged in q.bc_posted_gen_journal_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Holds this table's field list as an X-macro. A consumer binds TABLE, F and K to its own macros,
// and the rows expand in the order written. The TABLE row comes first and gives the record name,
// the lowercase name, BC number 182 and the quoted name. Fourteen F rows follow, using the type
// tokens Text and Boolean; there is no K row. Every row except the last ends in a backslash, so a
// field appended after Copy_to_posted_jnl_lines needs a backslash added to that line.
#define BC2PG_TABLE_POSTED_GEN_JOURNAL_BATCH(TABLE, F, K)                                    \
  TABLE(Posted_gen_journal_batch, posted_gen_journal_batch, 182, "posted_gen_journal_batch") \
  F(Journal_template_name, Text)                                                             \
  F(Name, Text)                                                                              \
  F(Description, Text)                                                                       \
  F(Reason_code, Text)                                                                       \
  F(Bal_account_type, Text)                                                                  \
  F(Bal_account_no, Text)                                                                    \
  F(No_series, Text)                                                                         \
  F(Posting_no_series, Text)                                                                 \
  F(Copy_vat_setup_to_jnl_lines, Boolean)                                                    \
  F(Allow_vat_difference, Boolean)                                                           \
  F(Allow_payment_export, Boolean)                                                           \
  F(Bank_statement_import_format, Text)                                                      \
  F(Suggest_balancing_amount, Boolean)                                                       \
  F(Copy_to_posted_jnl_lines, Boolean)

namespace bc2pg {
// Passes the list macro unexpanded, so BC2PG_DECLARE_TABLE can bind whatever TABLE, F and K it
// needs.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_GEN_JOURNAL_BATCH)
}  // namespace bc2pg
