// The gen_journal_batch table (BC table 232): its record Gen_journal_batch and its copier, staged in
// q.bc_gen_journal_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for Gen_journal_batch, applied in written order through the caller's TABLE, F and K.
// Last_modified_date_time is the only date_time field here. Bssi_mempayment_processing_method goes
// through K with the 30-character string "bssi_mempayment_processing_met", whereas its lowercased
// name, "bssi_mempayment_processing_method", is 33 characters. gen_journal_template carries an
// identical K entry with the same string. The final line, Bssi_memapply_cmto_same_entity, has no
// backslash, so appending a field means adding one there.
#define BC2PG_TABLE_GEN_JOURNAL_BATCH(TABLE, F, K)                             \
  TABLE(Gen_journal_batch, gen_journal_batch, 232, "gen_journal_batch")        \
  F(Journal_template_name, text)                                               \
  F(Name, text)                                                                \
  F(Description, text)                                                         \
  F(Reason_code, text)                                                         \
  F(Bal_account_type, text)                                                    \
  F(Bal_account_no, text)                                                      \
  F(No_series, text)                                                           \
  F(Posting_no_series, text)                                                   \
  F(Copy_vat_setup_to_jnl_lines, boolean)                                      \
  F(Allow_vat_difference, boolean)                                             \
  F(Allow_payment_export, boolean)                                             \
  F(Bank_statement_import_format, text)                                        \
  F(Template_type, text)                                                       \
  F(Recurring, boolean)                                                        \
  F(Suggest_balancing_amount, boolean)                                         \
  F(Pending_approval, boolean)                                                 \
  F(Copy_to_posted_jnl_lines, boolean)                                         \
  F(Last_modified_date_time, date_time)                                        \
  F(Bal_account_id, text)                                                      \
  K(Bssi_mempayment_processing_method, text, "bssi_mempayment_processing_met") \
  F(Bssi_memapply_cmto_same_entity, boolean)

namespace bc2pg {
// Declares from the list inside bc2pg. The K entry above is the only one routed to the caller's K;
// every other entry goes through F.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GEN_JOURNAL_BATCH)
}  // namespace bc2pg
