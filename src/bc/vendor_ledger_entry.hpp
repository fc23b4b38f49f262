// The vendor_ledger_entry table (BC table 25): its record Vendor_ledger_entry and its copier, staged in
// q.bc_vendor_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Column list for BC table 25. The body only calls the TABLE, F and K parameters, so it yields
// code only when a caller such as BC2PG_DECLARE_TABLE passes in its own macros, and K goes unused
// here. TABLE supplies Vendor_ledger_entry, the snake name tied to q.bc_vendor_ledger_entry, 25
// and a quoted name equal to the snake name. Amounts in transaction and local currency (the _lcy
// fields), payment tolerance amounts and the Irs_1099 and Bssi_ report amounts are number.
// Entry_no, Transaction_no, the Closed_by_ and Reversed_ entry links and Dimension_set_id are
// integer.
#define BC2PG_TABLE_VENDOR_LEDGER_ENTRY(TABLE, F, K)                         \
  TABLE(Vendor_ledger_entry, vendor_ledger_entry, 25, "vendor_ledger_entry") \
  F(Entry_no, integer)                                                       \
  F(Vendor_no, text)                                                         \
  F(Posting_date, date_only)                                                 \
  F(Document_type, text)                                                     \
  F(Document_no, text)                                                       \
  F(Description, text)                                                       \
  F(Vendor_name, text)                                                       \
  F(Currency_code, text)                                                     \
  F(Amount, number)                                                          \
  F(Remaining_amount, number)                                                \
  F(Original_amt_lcy, number)                                                \
  F(Remaining_amt_lcy, number)                                               \
  F(Amount_lcy, number)                                                      \
  F(Purchase_lcy, number)                                                    \
  F(Inv_discount_lcy, number)                                                \
  F(Buy_from_vendor_no, text)                                                \
  F(Vendor_posting_group, text)                                              \
  F(Global_dimension_1_code, text)                                           \
  F(Global_dimension_2_code, text)                                           \
  F(Purchaser_code, text)                                                    \
  F(User_id, text)                                                           \
  F(Source_code, text)                                                       \
  F(On_hold, text)                                                           \
  F(Applies_to_doc_type, text)                                               \
  F(Applies_to_doc_no, text)                                                 \
  F(Open, boolean)                                                           \
  F(Due_date, date_only)                                                     \
  F(Pmt_discount_date, date_only)                                            \
  F(Original_pmt_disc_possible, number)                                      \
  F(Pmt_disc_rcd_lcy, number)                                                \
  F(Orig_pmt_disc_possible_lcy, number)                                      \
  F(Positive, boolean)                                                       \
  F(Closed_by_entry_no, integer)                                             \
  F(Closed_at_date, date_only)                                               \
  F(Closed_by_amount, number)                                                \
  F(Applies_to_id, text)                                                     \
  F(Journal_templ_name, text)                                                \
  F(Journal_batch_name, text)                                                \
  F(Reason_code, text)                                                       \
  F(Bal_account_type, text)                                                  \
  F(Bal_account_no, text)                                                    \
  F(Transaction_no, integer)                                                 \
  F(Closed_by_amount_lcy, number)                                            \
  F(Debit_amount, number)                                                    \
  F(Credit_amount, number)                                                   \
  F(Debit_amount_lcy, number)                                                \
  F(Credit_amount_lcy, number)                                               \
  F(Document_date, date_only)                                                \
  F(External_document_no, text)                                              \
  F(No_series, text)                                                         \
  F(Closed_by_currency_code, text)                                           \
  F(Closed_by_currency_amount, number)                                       \
  F(Adjusted_currency_factor, number)                                        \
  F(Original_currency_factor, number)                                        \
  F(Original_amount, number)                                                 \
  F(Date_filter, date_only)                                                  \
  F(Remaining_pmt_disc_possible, number)                                     \
  F(Pmt_disc_tolerance_date, date_only)                                      \
  F(Max_payment_tolerance, number)                                           \
  F(Accepted_payment_tolerance, number)                                      \
  F(Accepted_pmt_disc_tolerance, boolean)                                    \
  F(Pmt_tolerance_lcy, number)                                               \
  F(Amount_to_apply, number)                                                 \
  F(Ic_partner_code, text)                                                   \
  F(Applying_entry, boolean)                                                 \
  F(Reversed, boolean)                                                       \
  F(Reversed_by_entry_no, integer)                                           \
  F(Reversed_entry_no, integer)                                              \
  F(Prepayment, boolean)                                                     \
  F(Creditor_no, text)                                                       \
  F(Payment_reference, text)                                                 \
  F(Payment_method_code, text)                                               \
  F(Applies_to_ext_doc_no, text)                                             \
  F(Invoice_received_date, date_only)                                        \
  F(Recipient_bank_account, text)                                            \
  F(Message_to_recipient, text)                                              \
  F(Exported_to_payment_file, boolean)                                       \
  F(Dimension_set_id, integer)                                               \
  F(Shortcut_dimension_3_code, text)                                         \
  F(Shortcut_dimension_4_code, text)                                         \
  F(Shortcut_dimension_5_code, text)                                         \
  F(Shortcut_dimension_6_code, text)                                         \
  F(Shortcut_dimension_7_code, text)                                         \
  F(Shortcut_dimension_8_code, text)                                         \
  F(Remit_to_code, text)                                                     \
  F(Recurring_billing, boolean)                                              \
  F(Irs_1099_code, text)                                                     \
  F(Irs_1099_amount, number)                                                 \
  F(Irs_1099_subject_for_reporting, boolean)                                 \
  F(Irs_1099_reporting_period, text)                                         \
  F(Irs_1099_form_no, text)                                                  \
  F(Irs_1099_form_box_no, text)                                              \
  F(Irs_1099_reporting_amount, number)                                       \
  F(Bssi_paying_entity, text)                                                \
  F(Bssi_from_journal, boolean)                                              \
  F(Bssi_line_entity, text)                                                  \
  F(Bssi_line_dimension_set, integer)                                        \
  F(Bssi_paying_dimension_set, integer)                                      \
  F(Bssi_report_amount, number)                                              \
  F(Bssi_report_remaining_amt, number)                                       \
  F(Bssi_include_applied, boolean)                                           \
  F(Bssi_bank_account_code, text)                                            \
  F(Bssi_master_security, boolean)                                           \
  F(Bssi_master_security_filter, text)                                       \
  F(Bssi_memirsinv_amount, number)                                           \
  F(Bssi_inv_entry_no, integer)                                              \
  F(Bssi_mempmt_entry_no, integer)

namespace bc2pg {
// Expanded inside bc2pg. Following the pattern user_1.hpp relies on, this yields
// New_vendor_ledger_entry_copier, which takes a pg::Pool_ptr and returns
// std::unique_ptr<Vendor_ledger_entry_copier>. Status-like fields differ in tag: Document_type,
// On_hold and Applies_to_doc_type are text, while Open, Positive, Reversed and Prepayment are
// boolean. Date_filter is date_only, like Posting_date and Due_date. Fields reach F in listed
// order. Appending after Bssi_mempmt_entry_no means giving that line a trailing backslash first.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VENDOR_LEDGER_ENTRY)
}  // namespace bc2pg
