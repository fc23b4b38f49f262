// The vendor_ledger_entry table (BC table 25): its record Vendor_ledger_entry and its copier, staged in
// q.bc_vendor_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VENDOR_LEDGER_ENTRY(TABLE, F, K)                         \
  TABLE(Vendor_ledger_entry, vendor_ledger_entry, 25, "vendor_ledger_entry") \
  F(Entry_no, Integer)                                                       \
  F(Vendor_no, Text)                                                         \
  F(Posting_date, Date_only)                                                 \
  F(Document_type, Text)                                                     \
  F(Document_no, Text)                                                       \
  F(Description, Text)                                                       \
  F(Vendor_name, Text)                                                       \
  F(Currency_code, Text)                                                     \
  F(Amount, Number)                                                          \
  F(Remaining_amount, Number)                                                \
  F(Original_amt_lcy, Number)                                                \
  F(Remaining_amt_lcy, Number)                                               \
  F(Amount_lcy, Number)                                                      \
  F(Purchase_lcy, Number)                                                    \
  F(Inv_discount_lcy, Number)                                                \
  F(Buy_from_vendor_no, Text)                                                \
  F(Vendor_posting_group, Text)                                              \
  F(Global_dimension_1_code, Text)                                           \
  F(Global_dimension_2_code, Text)                                           \
  F(Purchaser_code, Text)                                                    \
  F(User_id, Text)                                                           \
  F(Source_code, Text)                                                       \
  F(On_hold, Text)                                                           \
  F(Applies_to_doc_type, Text)                                               \
  F(Applies_to_doc_no, Text)                                                 \
  F(Open, Boolean)                                                           \
  F(Due_date, Date_only)                                                     \
  F(Pmt_discount_date, Date_only)                                            \
  F(Original_pmt_disc_possible, Number)                                      \
  F(Pmt_disc_rcd_lcy, Number)                                                \
  F(Orig_pmt_disc_possible_lcy, Number)                                      \
  F(Positive, Boolean)                                                       \
  F(Closed_by_entry_no, Integer)                                             \
  F(Closed_at_date, Date_only)                                               \
  F(Closed_by_amount, Number)                                                \
  F(Applies_to_id, Text)                                                     \
  F(Journal_templ_name, Text)                                                \
  F(Journal_batch_name, Text)                                                \
  F(Reason_code, Text)                                                       \
  F(Bal_account_type, Text)                                                  \
  F(Bal_account_no, Text)                                                    \
  F(Transaction_no, Integer)                                                 \
  F(Closed_by_amount_lcy, Number)                                            \
  F(Debit_amount, Number)                                                    \
  F(Credit_amount, Number)                                                   \
  F(Debit_amount_lcy, Number)                                                \
  F(Credit_amount_lcy, Number)                                               \
  F(Document_date, Date_only)                                                \
  F(External_document_no, Text)                                              \
  F(No_series, Text)                                                         \
  F(Closed_by_currency_code, Text)                                           \
  F(Closed_by_currency_amount, Number)                                       \
  F(Adjusted_currency_factor, Number)                                        \
  F(Original_currency_factor, Number)                                        \
  F(Original_amount, Number)                                                 \
  F(Date_filter, Date_only)                                                  \
  F(Remaining_pmt_disc_possible, Number)                                     \
  F(Pmt_disc_tolerance_date, Date_only)                                      \
  F(Max_payment_tolerance, Number)                                           \
  F(Accepted_payment_tolerance, Number)                                      \
  F(Accepted_pmt_disc_tolerance, Boolean)                                    \
  F(Pmt_tolerance_lcy, Number)                                               \
  F(Amount_to_apply, Number)                                                 \
  F(Ic_partner_code, Text)                                                   \
  F(Applying_entry, Boolean)                                                 \
  F(Reversed, Boolean)                                                       \
  F(Reversed_by_entry_no, Integer)                                           \
  F(Reversed_entry_no, Integer)                                              \
  F(Prepayment, Boolean)                                                     \
  F(Creditor_no, Text)                                                       \
  F(Payment_reference, Text)                                                 \
  F(Payment_method_code, Text)                                               \
  F(Applies_to_ext_doc_no, Text)                                             \
  F(Invoice_received_date, Date_only)                                        \
  F(Recipient_bank_account, Text)                                            \
  F(Message_to_recipient, Text)                                              \
  F(Exported_to_payment_file, Boolean)                                       \
  F(Dimension_set_id, Integer)                                               \
  F(Shortcut_dimension_3_code, Text)                                         \
  F(Shortcut_dimension_4_code, Text)                                         \
  F(Shortcut_dimension_5_code, Text)                                         \
  F(Shortcut_dimension_6_code, Text)                                         \
  F(Shortcut_dimension_7_code, Text)                                         \
  F(Shortcut_dimension_8_code, Text)                                         \
  F(Remit_to_code, Text)                                                     \
  F(Recurring_billing, Boolean)                                              \
  F(Irs_1099_code, Text)                                                     \
  F(Irs_1099_amount, Number)                                                 \
  F(Irs_1099_subject_for_reporting, Boolean)                                 \
  F(Irs_1099_reporting_period, Text)                                         \
  F(Irs_1099_form_no, Text)                                                  \
  F(Irs_1099_form_box_no, Text)                                              \
  F(Irs_1099_reporting_amount, Number)                                       \
  F(Bssi_paying_entity, Text)                                                \
  F(Bssi_from_journal, Boolean)                                              \
  F(Bssi_line_entity, Text)                                                  \
  F(Bssi_line_dimension_set, Integer)                                        \
  F(Bssi_paying_dimension_set, Integer)                                      \
  F(Bssi_report_amount, Number)                                              \
  F(Bssi_report_remaining_amt, Number)                                       \
  F(Bssi_include_applied, Boolean)                                           \
  F(Bssi_bank_account_code, Text)                                            \
  F(Bssi_master_security, Boolean)                                           \
  F(Bssi_master_security_filter, Text)                                       \
  F(Bssi_memirsinv_amount, Number)                                           \
  F(Bssi_inv_entry_no, Integer)                                              \
  F(Bssi_mempmt_entry_no, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VENDOR_LEDGER_ENTRY)
}  // namespace bc2pg
