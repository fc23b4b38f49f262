// The activities_cue table (BC table 1313): its record Activities_cue and its copier, staged in
// q.bc_activities_cue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACTIVITIES_CUE(TABLE, F, K)                                   \
  TABLE(Activities_cue, activities_cue, 1313, "activities_cue")                   \
  F(Primary_key, Text)                                                            \
  F(Due_date_filter, Date_only)                                                   \
  F(Overdue_date_filter, Date_only)                                               \
  F(Ongoing_sales_invoices, Integer)                                              \
  F(Ongoing_purchase_invoices, Integer)                                           \
  F(Sales_this_month, Number)                                                     \
  F(Top_10_customer_sales_ytd, Number)                                            \
  F(Overdue_purch_invoice_amount, Number)                                         \
  F(Overdue_sales_invoice_amount, Number)                                         \
  F(Average_collection_days, Number)                                              \
  F(Ongoing_sales_quotes, Integer)                                                \
  F(Sales_inv_pending_doc_exch, Integer)                                          \
  F(Sales_cr_m_pending_doc_exch, Integer)                                         \
  F(Due_next_week_filter, Date_only)                                              \
  F(My_incoming_documents, Integer)                                               \
  F(Non_applied_payments, Integer)                                                \
  F(Purch_invoices_due_next_week, Integer)                                        \
  F(Sales_invoices_due_next_week, Integer)                                        \
  F(Ongoing_sales_orders, Integer)                                                \
  F(Inc_doc_awaiting_verfication, Integer)                                        \
  F(Purchase_orders, Integer)                                                     \
  F(Uninvoiced_bookings, Integer)                                                 \
  F(Ic_inbox_transactions, Integer)                                               \
  F(Ic_outbox_transactions, Integer)                                              \
  F(Outstanding_vendor_invoices, Integer)                                         \
  F(Coupled_data_synch_errors, Integer)                                           \
  F(Cds_integration_errors, Integer)                                              \
  F(S_ord_reserved_from_stock, Integer)                                           \
  F(Last_date_time_modified, Date_time)                                           \
  F(Replication_success_rate, Number)                                             \
  F(Bssi_ongoing_sales_invoices, Integer)                                         \
  F(Bssi_ongoing_purchase_invoices, Integer)                                      \
  F(Bssi_ongoing_sales_quotes, Integer)                                           \
  K(Bssi_sales_inv_pending_doc_exch, Integer, "bssi_sales_inv_pending_doc_exc")   \
  K(Bssi_sales_cr_mpending_doc_exch, Integer, "bssi_sales_cr_mpending_doc_exc")   \
  F(Bssi_my_incoming_documents, Integer)                                          \
  F(Bssi_non_applied_payments, Integer)                                           \
  K(Bssi_purch_invoices_due_next_week, Integer, "bssi_purch_invoices_due_next_w") \
  K(Bssi_sales_invoices_due_next_week, Integer, "bssi_sales_invoices_due_next_w") \
  F(Bssi_ongoing_sales_orders, Integer)                                           \
  K(Bssi_inc_doc_awaiting_verfication, Integer, "bssi_inc_doc_awaiting_verficat") \
  F(Bssi_purchase_orders, Integer)                                                \
  F(Bssi_icinbox_transactions, Integer)                                           \
  F(Bssi_icoutbox_transactions, Integer)                                          \
  K(Bssi_outstanding_vendor_invoices, Integer, "bssi_outstanding_vendor_invoic")  \
  F(Bssi_global_dimension1_filter, Text)                                          \
  F(Bssi_global_dimension2_filter, Text)                                          \
  F(Bssi_entity_filter, Text)                                                     \
  K(Bssi_icglobal_dimension1_filter, Text, "bssi_icglobal_dimension1_filte")      \
  K(Bssi_icglobal_dimension2_filter, Text, "bssi_icglobal_dimension2_filte")      \
  F(Bssi_user_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACTIVITIES_CUE)
}  // namespace bc2pg
