// The gen_journal_template table (BC table 80): its record Gen_journal_template and its copier, staged in
// q.bc_gen_journal_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for Gen_journal_template, applied in written order through the caller's TABLE, F and
// K. Test_report_id, Page_id, Posting_report_id, Cust_receipt_report_id and
// Vendor_receipt_report_id are integer, and each has a separate text caption field.
// Allow_posting_date_from and Allow_posting_date_to are date_only.
// Bssi_mempayment_processing_method uses K with "bssi_mempayment_processing_met", three characters
// shorter than its lowercased name, the same entry and string as in gen_journal_batch. No_series,
// Bal_account_type and Copy_vat_setup_to_jnl_lines also share names and kinds with that list. The
// last line has no backslash.
#define BC2PG_TABLE_GEN_JOURNAL_TEMPLATE(TABLE, F, K)                           \
  TABLE(Gen_journal_template, gen_journal_template, 80, "gen_journal_template") \
  F(Name, text)                                                                 \
  F(Description, text)                                                          \
  F(Test_report_id, integer)                                                    \
  F(Page_id, integer)                                                           \
  F(Posting_report_id, integer)                                                 \
  F(Force_posting_report, boolean)                                              \
  F(Type, text)                                                                 \
  F(Source_code, text)                                                          \
  F(Reason_code, text)                                                          \
  F(Recurring, boolean)                                                         \
  F(Test_report_caption, text)                                                  \
  F(Page_caption, text)                                                         \
  F(Posting_report_caption, text)                                               \
  F(Force_doc_balance, boolean)                                                 \
  F(Bal_account_type, text)                                                     \
  F(Bal_account_no, text)                                                       \
  F(No_series, text)                                                            \
  F(Posting_no_series, text)                                                    \
  F(Copy_vat_setup_to_jnl_lines, boolean)                                       \
  F(Allow_vat_difference, boolean)                                              \
  F(Cust_receipt_report_id, integer)                                            \
  F(Cust_receipt_report_caption, text)                                          \
  F(Vendor_receipt_report_id, integer)                                          \
  F(Vendor_receipt_report_caption, text)                                        \
  F(Increment_batch_name, boolean)                                              \
  F(Copy_to_posted_jnl_lines, boolean)                                          \
  F(Allow_posting_date_from, date_only)                                         \
  F(Allow_posting_date_to, date_only)                                           \
  F(Unlink_inc_doc_on_posting, boolean)                                         \
  K(Bssi_mempayment_processing_method, text, "bssi_mempayment_processing_met")  \
  F(Bssi_memapply_cmto_same_entity, boolean)

namespace bc2pg {
// Hands the list to BC2PG_DECLARE_TABLE unexpanded so it can apply its own TABLE, F and K; the
// output goes in bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GEN_JOURNAL_TEMPLATE)
}  // namespace bc2pg
