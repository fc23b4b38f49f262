// The finance_cue table (BC table 9054): its record Finance_cue and its copier, staged in
// q.bc_finance_cue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FINANCE_CUE(TABLE, F, K)                                        \
  TABLE(Finance_cue, finance_cue, 9054, "finance_cue")                              \
  F(Primary_key, Text)                                                              \
  F(Overdue_sales_documents, Integer)                                               \
  F(Purchase_documents_due_today, Integer)                                          \
  F(Pos_pending_approval, Integer)                                                  \
  F(Sos_pending_approval, Integer)                                                  \
  F(Approved_sales_orders, Integer)                                                 \
  F(Approved_purchase_orders, Integer)                                              \
  F(Vendors_payment_on_hold, Integer)                                               \
  F(Purchase_return_orders, Integer)                                                \
  F(Sales_return_orders_all, Integer)                                               \
  F(Customers_blocked, Integer)                                                     \
  F(Overdue_purchase_documents, Integer)                                            \
  F(Purchase_discounts_next_week, Integer)                                          \
  F(Purch_invoices_due_next_week, Integer)                                          \
  F(Due_next_week_filter, Date_only)                                                \
  F(Due_date_filter, Date_only)                                                     \
  F(Overdue_date_filter, Date_only)                                                 \
  F(New_incoming_documents, Integer)                                                \
  F(Approved_incoming_documents, Integer)                                           \
  F(Ocr_pending, Integer)                                                           \
  F(Ocr_completed, Integer)                                                         \
  F(Non_applied_payments, Integer)                                                  \
  F(Cash_accounts_balance, Number)                                                  \
  F(Last_depreciated_posted_date, Date_only)                                        \
  F(Outstanding_vendor_invoices, Integer)                                           \
  F(Total_overdue_lcy, Number)                                                      \
  F(Total_outstanding_lcy, Number)                                                  \
  F(Non_issued_reminders, Integer)                                                  \
  F(Date_filter, Date_only)                                                         \
  F(Ar_accounts_balance, Number)                                                    \
  F(Active_reminders, Integer)                                                      \
  F(Reminders_not_send, Integer)                                                    \
  F(Active_reminder_automation, Integer)                                            \
  F(Reminder_automation_failures, Integer)                                          \
  F(Replication_success_rate, Number)                                               \
  F(Bank_reconciliations_to_post, Integer)                                          \
  F(Bank_acc_reconciliations, Integer)                                              \
  F(Bank_deposits_to_post, Integer)                                                 \
  F(Bssi_overdue_sales_docs, Integer)                                               \
  F(Bssi_purchase_docs_due_today, Integer)                                          \
  F(Bssi_pos_pending_approval, Integer)                                             \
  F(Bssi_sos_pending_approval, Integer)                                             \
  F(Bssi_approved_sales_orders, Integer)                                            \
  F(Bssi_approved_purchase_orders, Integer)                                         \
  F(Bssi_purchase_return_orders, Integer)                                           \
  F(Bssi_sales_return_orders_all, Integer)                                          \
  K(Bssi_overdue_purchase_documents, Integer, "bssi_overdue_purchase_document")     \
  K(Bssi_purchase_discounts_next_week, Integer, "bssi_purchase_discounts_next_w")   \
  K(Bssi_purch_invoices_due_next_week, Integer, "bssi_purch_invoices_due_next_w")   \
  F(Bssi_new_incoming_documents, Integer)                                           \
  K(Bssi_approved_incoming_documents, Integer, "bssi_approved_incoming_documen")    \
  F(Bssi_ocrpending, Integer)                                                       \
  F(Bssi_ocrcompleted, Integer)                                                     \
  F(Bssi_non_applied_payments, Integer)                                             \
  F(Bssi_bank_deposits_to_post, Integer)                                            \
  K(Bssi_last_depreciated_posted_date, Date_only, "bssi_last_depreciated_posted_d") \
  K(Bssi_outstanding_vendor_invoices, Integer, "bssi_outstanding_vendor_invoic")    \
  K(Bssi_bank_beconciliationsto_post, Integer, "bssi_bank_beconciliationsto_po")    \
  F(Bssi_bank_acc_reconciliations, Integer)                                         \
  F(Bssi_global_dimension1_filter, Text)                                            \
  F(Bssi_global_dimension2_filter, Text)                                            \
  F(Bssi_entity_filter, Text)                                                       \
  F(Bssi_user_id, Text)                                                             \
  F(Bssi_total_overdue_lcy, Number)                                                 \
  F(Bssi_total_outstanding_lcy, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FINANCE_CUE)
}  // namespace bc2pg
