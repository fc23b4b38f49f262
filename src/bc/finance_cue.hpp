// The finance_cue table (BC table 9054): its record Finance_cue and its copier, staged in
// q.bc_finance_cue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 9054. K is used exactly for the seven Bssi_ names whose lowercased form
// exceeds 30 characters. Each K string is that form cut to 30 characters. For example,
// Bssi_purch_invoices_due_next_week has 33 characters and becomes
// "bssi_purch_invoices_due_next_w". The unprefixed Purch_invoices_due_next_week has 28, so it
// stays an F. K takes the same type tags as F; here it is used with integer and date_only.
// Bssi_bank_beconciliationsto_post and its string are spelled as they stand. A new long name needs
// a K string that stays unique after the cut.
#define BC2PG_TABLE_FINANCE_CUE(TABLE, F, K)                                        \
  TABLE(Finance_cue, finance_cue, 9054, "finance_cue")                              \
  F(Primary_key, text)                                                              \
  F(Overdue_sales_documents, integer)                                               \
  F(Purchase_documents_due_today, integer)                                          \
  F(Pos_pending_approval, integer)                                                  \
  F(Sos_pending_approval, integer)                                                  \
  F(Approved_sales_orders, integer)                                                 \
  F(Approved_purchase_orders, integer)                                              \
  F(Vendors_payment_on_hold, integer)                                               \
  F(Purchase_return_orders, integer)                                                \
  F(Sales_return_orders_all, integer)                                               \
  F(Customers_blocked, integer)                                                     \
  F(Overdue_purchase_documents, integer)                                            \
  F(Purchase_discounts_next_week, integer)                                          \
  F(Purch_invoices_due_next_week, integer)                                          \
  F(Due_next_week_filter, date_only)                                                \
  F(Due_date_filter, date_only)                                                     \
  F(Overdue_date_filter, date_only)                                                 \
  F(New_incoming_documents, integer)                                                \
  F(Approved_incoming_documents, integer)                                           \
  F(Ocr_pending, integer)                                                           \
  F(Ocr_completed, integer)                                                         \
  F(Non_applied_payments, integer)                                                  \
  F(Cash_accounts_balance, number)                                                  \
  F(Last_depreciated_posted_date, date_only)                                        \
  F(Outstanding_vendor_invoices, integer)                                           \
  F(Total_overdue_lcy, number)                                                      \
  F(Total_outstanding_lcy, number)                                                  \
  F(Non_issued_reminders, integer)                                                  \
  F(Date_filter, date_only)                                                         \
  F(Ar_accounts_balance, number)                                                    \
  F(Active_reminders, integer)                                                      \
  F(Reminders_not_send, integer)                                                    \
  F(Active_reminder_automation, integer)                                            \
  F(Reminder_automation_failures, integer)                                          \
  F(Replication_success_rate, number)                                               \
  F(Bank_reconciliations_to_post, integer)                                          \
  F(Bank_acc_reconciliations, integer)                                              \
  F(Bank_deposits_to_post, integer)                                                 \
  F(Bssi_overdue_sales_docs, integer)                                               \
  F(Bssi_purchase_docs_due_today, integer)                                          \
  F(Bssi_pos_pending_approval, integer)                                             \
  F(Bssi_sos_pending_approval, integer)                                             \
  F(Bssi_approved_sales_orders, integer)                                            \
  F(Bssi_approved_purchase_orders, integer)                                         \
  F(Bssi_purchase_return_orders, integer)                                           \
  F(Bssi_sales_return_orders_all, integer)                                          \
  K(Bssi_overdue_purchase_documents, integer, "bssi_overdue_purchase_document")     \
  K(Bssi_purchase_discounts_next_week, integer, "bssi_purchase_discounts_next_w")   \
  K(Bssi_purch_invoices_due_next_week, integer, "bssi_purch_invoices_due_next_w")   \
  F(Bssi_new_incoming_documents, integer)                                           \
  K(Bssi_approved_incoming_documents, integer, "bssi_approved_incoming_documen")    \
  F(Bssi_ocrpending, integer)                                                       \
  F(Bssi_ocrcompleted, integer)                                                     \
  F(Bssi_non_applied_payments, integer)                                             \
  F(Bssi_bank_deposits_to_post, integer)                                            \
  K(Bssi_last_depreciated_posted_date, date_only, "bssi_last_depreciated_posted_d") \
  K(Bssi_outstanding_vendor_invoices, integer, "bssi_outstanding_vendor_invoic")    \
  K(Bssi_bank_beconciliationsto_post, integer, "bssi_bank_beconciliationsto_po")    \
  F(Bssi_bank_acc_reconciliations, integer)                                         \
  F(Bssi_global_dimension1_filter, text)                                            \
  F(Bssi_global_dimension2_filter, text)                                            \
  F(Bssi_entity_filter, text)                                                       \
  F(Bssi_user_id, text)                                                             \
  F(Bssi_total_overdue_lcy, number)                                                 \
  F(Bssi_total_outstanding_lcy, number)

namespace bc2pg {
// Passes the list macro by name to the declaring macro, which calls it with its own TABLE, F and K
// inside namespace bc2pg. The source file passes the same list to BC2PG_DEFINE_TABLE, so a type
// tag, K string or entry order changed above reaches both expansions together. Each line of the
// list except the last, Bssi_total_outstanding_lcy, needs a trailing backslash. An entry appended
// at the end must add one to the line before it.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FINANCE_CUE)
}  // namespace bc2pg
