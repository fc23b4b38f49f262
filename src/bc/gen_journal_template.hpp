// The gen_journal_template table (BC table 80): its record Gen_journal_template and its copier, staged in
// q.bc_gen_journal_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GEN_JOURNAL_TEMPLATE(TABLE, F, K)                           \
  TABLE(Gen_journal_template, gen_journal_template, 80, "gen_journal_template") \
  F(Name, Text)                                                                 \
  F(Description, Text)                                                          \
  F(Test_report_id, Integer)                                                    \
  F(Page_id, Integer)                                                           \
  F(Posting_report_id, Integer)                                                 \
  F(Force_posting_report, Boolean)                                              \
  F(Type, Text)                                                                 \
  F(Source_code, Text)                                                          \
  F(Reason_code, Text)                                                          \
  F(Recurring, Boolean)                                                         \
  F(Test_report_caption, Text)                                                  \
  F(Page_caption, Text)                                                         \
  F(Posting_report_caption, Text)                                               \
  F(Force_doc_balance, Boolean)                                                 \
  F(Bal_account_type, Text)                                                     \
  F(Bal_account_no, Text)                                                       \
  F(No_series, Text)                                                            \
  F(Posting_no_series, Text)                                                    \
  F(Copy_vat_setup_to_jnl_lines, Boolean)                                       \
  F(Allow_vat_difference, Boolean)                                              \
  F(Cust_receipt_report_id, Integer)                                            \
  F(Cust_receipt_report_caption, Text)                                          \
  F(Vendor_receipt_report_id, Integer)                                          \
  F(Vendor_receipt_report_caption, Text)                                        \
  F(Increment_batch_name, Boolean)                                              \
  F(Copy_to_posted_jnl_lines, Boolean)                                          \
  F(Allow_posting_date_from, Date_only)                                         \
  F(Allow_posting_date_to, Date_only)                                           \
  F(Unlink_inc_doc_on_posting, Boolean)                                         \
  K(Bssi_mempayment_processing_method, Text, "bssi_mempayment_processing_met")  \
  F(Bssi_memapply_cmto_same_entity, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GEN_JOURNAL_TEMPLATE)
}  // namespace bc2pg
