// The activities_cue table (BC table 1313): its record Activities_cue and its copier, staged in
// q.bc_activities_cue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 1313, expanded in the written order by whichever macros the caller
// passes as TABLE, F and K. F(name, type) gives a field and its type tag. K adds a name string,
// and in each K entry that string is the field's lowercased name cut to its first 30 characters.
// For example, Bssi_purch_invoices_due_next_week lowercases to 33 characters, and its string
// "bssi_purch_invoices_due_next_w" keeps the first 30. Every F name here lowercases to 30 or
// fewer; Bssi_ongoing_purchase_invoices is exactly 30. So length alone separates the F rows from
// the K rows.
#define BC2PG_TABLE_ACTIVITIES_CUE(TABLE, F, K)                                   \
  TABLE(Activities_cue, activities_cue, 1313, "activities_cue")                   \
  F(Primary_key, text)                                                            \
  F(Due_date_filter, date_only)                                                   \
  F(Overdue_date_filter, date_only)                                               \
  F(Ongoing_sales_invoices, integer)                                              \
  F(Ongoing_purchase_invoices, integer)                                           \
  F(Sales_this_month, number)                                                     \
  F(Top_10_customer_sales_ytd, number)                                            \
  F(Overdue_purch_invoice_amount, number)                                         \
  F(Overdue_sales_invoice_amount, number)                                         \
  F(Average_collection_days, number)                                              \
  F(Ongoing_sales_quotes, integer)                                                \
  F(Sales_inv_pending_doc_exch, integer)                                          \
  F(Sales_cr_m_pending_doc_exch, integer)                                         \
  F(Due_next_week_filter, date_only)                                              \
  F(My_incoming_documents, integer)                                               \
  F(Non_applied_payments, integer)                                                \
  F(Purch_invoices_due_next_week, integer)                                        \
  F(Sales_invoices_due_next_week, integer)                                        \
  F(Ongoing_sales_orders, integer)                                                \
  F(Inc_doc_awaiting_verfication, integer)                                        \
  F(Purchase_orders, integer)                                                     \
  F(Uninvoiced_bookings, integer)                                                 \
  F(Ic_inbox_transactions, integer)                                               \
  F(Ic_outbox_transactions, integer)                                              \
  F(Outstanding_vendor_invoices, integer)                                         \
  F(Coupled_data_synch_errors, integer)                                           \
  F(Cds_integration_errors, integer)                                              \
  F(S_ord_reserved_from_stock, integer)                                           \
  F(Last_date_time_modified, date_time)                                           \
  F(Replication_success_rate, number)                                             \
  F(Bssi_ongoing_sales_invoices, integer)                                         \
  F(Bssi_ongoing_purchase_invoices, integer)                                      \
  F(Bssi_ongoing_sales_quotes, integer)                                           \
  K(Bssi_sales_inv_pending_doc_exch, integer, "bssi_sales_inv_pending_doc_exc")   \
  K(Bssi_sales_cr_mpending_doc_exch, integer, "bssi_sales_cr_mpending_doc_exc")   \
  F(Bssi_my_incoming_documents, integer)                                          \
  F(Bssi_non_applied_payments, integer)                                           \
  K(Bssi_purch_invoices_due_next_week, integer, "bssi_purch_invoices_due_next_w") \
  K(Bssi_sales_invoices_due_next_week, integer, "bssi_sales_invoices_due_next_w") \
  F(Bssi_ongoing_sales_orders, integer)                                           \
  K(Bssi_inc_doc_awaiting_verfication, integer, "bssi_inc_doc_awaiting_verficat") \
  F(Bssi_purchase_orders, integer)                                                \
  F(Bssi_icinbox_transactions, integer)                                           \
  F(Bssi_icoutbox_transactions, integer)                                          \
  K(Bssi_outstanding_vendor_invoices, integer, "bssi_outstanding_vendor_invoic")  \
  F(Bssi_global_dimension1_filter, text)                                          \
  F(Bssi_global_dimension2_filter, text)                                          \
  F(Bssi_entity_filter, text)                                                     \
  K(Bssi_icglobal_dimension1_filter, text, "bssi_icglobal_dimension1_filte")      \
  K(Bssi_icglobal_dimension2_filter, text, "bssi_icglobal_dimension2_filte")      \
  F(Bssi_user_id, text)

namespace bc2pg {
// Expands this list as declarations inside bc2pg, while activities_cue.cpp feeds the same list to
// BC2PG_DEFINE_TABLE, so a field added to the list reaches both expansions at once. An unprefixed
// counter such as Inc_doc_awaiting_verfication lowercases to 28 characters and uses F. Its Bssi_
// twin is five characters longer, at 33, so it appears as K with the 30-character string
// "bssi_inc_doc_awaiting_verficat". Keep that pairing in mind when adding a prefixed copy of an
// existing field.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACTIVITIES_CUE)
}  // namespace bc2pg
