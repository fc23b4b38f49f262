// The sales_receivables_setup table (BC table 311): its record Sales_receivables_setup and its copier, staged
// in q.bc_sales_receivables_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// X-macro holding the setup table's only field list: TABLE gives the record type
// Sales_receivables_setup, its lowercase name, BC table number 311 and the quoted name. Each later
// line is F(field, type), expanded in the order shown, and there are no K entries. Number-series
// fields such as Customer_nos, Order_nos and Posted_invoice_nos are typed text.
// Job_queue_priority_for_post and Job_q_prio_for_post_print are integer.
// Allow_document_deletion_before is the list's one date field, typed date_only. Archive_quotes is
// text, while Archive_orders and the other archive flags are boolean.
#define BC2PG_TABLE_SALES_RECEIVABLES_SETUP(TABLE, F, K)                                  \
  TABLE(Sales_receivables_setup, sales_receivables_setup, 311, "sales_receivables_setup") \
  F(Primary_key, text)                                                                    \
  F(Discount_posting, text)                                                               \
  F(Credit_warnings, text)                                                                \
  F(Stockout_warning, boolean)                                                            \
  F(Shipment_on_invoice, boolean)                                                         \
  F(Invoice_rounding, boolean)                                                            \
  F(Ext_doc_no_mandatory, boolean)                                                        \
  F(Customer_nos, text)                                                                   \
  F(Quote_nos, text)                                                                      \
  F(Order_nos, text)                                                                      \
  F(Invoice_nos, text)                                                                    \
  F(Posted_invoice_nos, text)                                                             \
  F(Credit_memo_nos, text)                                                                \
  F(Posted_credit_memo_nos, text)                                                         \
  F(Posted_shipment_nos, text)                                                            \
  F(Reminder_nos, text)                                                                   \
  F(Issued_reminder_nos, text)                                                            \
  F(Fin_chrg_memo_nos, text)                                                              \
  F(Issued_fin_chrg_m_nos, text)                                                          \
  F(Posted_prepmt_inv_nos, text)                                                          \
  F(Posted_prepmt_cr_memo_nos, text)                                                      \
  F(Blanket_order_nos, text)                                                              \
  F(Calc_inv_discount, boolean)                                                           \
  F(Appln_between_currencies, text)                                                       \
  F(Copy_comments_blanket_to_order, boolean)                                              \
  F(Copy_comments_order_to_invoice, boolean)                                              \
  F(Copy_comments_order_to_shpt, boolean)                                                 \
  F(Allow_vat_difference, boolean)                                                        \
  F(Calc_inv_disc_per_vat_id, boolean)                                                    \
  F(Logo_position_on_documents, text)                                                     \
  F(Check_prepmt_when_posting, boolean)                                                   \
  F(Prepmt_auto_update_frequency, text)                                                   \
  F(Default_posting_date, text)                                                           \
  F(Default_quantity_to_ship, text)                                                       \
  F(Post_with_job_queue, boolean)                                                         \
  F(Job_queue_category_code, text)                                                        \
  F(Job_queue_priority_for_post, integer)                                                 \
  F(Post_print_with_job_queue, boolean)                                                   \
  F(Job_q_prio_for_post_print, integer)                                                   \
  F(Notify_on_success, boolean)                                                           \
  F(Vat_bus_posting_gr_price, text)                                                       \
  F(Direct_debit_mandate_nos, text)                                                       \
  F(Allow_document_deletion_before, date_only)                                            \
  F(Report_output_type, text)                                                             \
  F(Document_default_line_type, text)                                                     \
  F(Default_item_quantity, boolean)                                                       \
  F(Create_item_from_description, boolean)                                                \
  F(Archive_quotes, text)                                                                 \
  F(Archive_orders, boolean)                                                              \
  F(Archive_blanket_orders, boolean)                                                      \
  F(Archive_return_orders, boolean)                                                       \
  F(Default_g_l_account_quantity, boolean)                                                \
  F(Create_item_from_item_no, boolean)                                                    \
  F(Copy_customer_name_to_entries, boolean)                                               \
  F(Ignore_updated_addresses, boolean)                                                    \
  F(Skip_manual_reservation, boolean)                                                     \
  F(Disable_search_by_name, boolean)                                                      \
  F(Allow_multiple_posting_groups, boolean)                                               \
  F(Check_multiple_posting_groups, text)                                                  \
  F(Quote_validity_calculation, text)                                                     \
  F(S_invoice_template_name, text)                                                        \
  F(S_cr_memo_template_name, text)                                                        \
  F(S_prep_inv_template_name, text)                                                       \
  F(S_prep_cr_memo_template_name, text)                                                   \
  F(Ic_sales_invoice_template_name, text)                                                 \
  F(Ic_sales_cr_memo_templ_name, text)                                                    \
  F(Fin_charge_jnl_template_name, text)                                                   \
  F(Reminder_journal_template_name, text)                                                 \
  F(Reminder_journal_batch_name, text)                                                    \
  F(Copy_line_descr_to_g_l_entry, boolean)                                                \
  F(Fin_charge_jnl_batch_name, text)                                                      \
  F(Canceled_issued_reminder_nos, text)                                                   \
  F(Canc_iss_fin_ch_mem_nos, text)                                                        \
  F(Bank_deposit_nos, text)                                                               \
  F(Post_bank_deposits_as_lump_sum, boolean)                                              \
  F(Write_in_product_type, text)                                                          \
  F(Write_in_product_no, text)                                                            \
  F(Auto_post_non_invt_via_whse, text)                                                    \
  F(Posted_return_receipt_nos, text)                                                      \
  F(Copy_cmts_ret_ord_to_ret_rcpt, boolean)                                               \
  F(Copy_cmts_ret_ord_to_cr_memo, boolean)                                                \
  F(Return_order_nos, text)                                                               \
  F(Return_receipt_on_credit_memo, boolean)                                               \
  F(Exact_cost_reversing_mandatory, boolean)                                              \
  F(Price_calculation_method, text)                                                       \
  F(Price_list_nos, text)                                                                 \
  F(Allow_editing_active_price, boolean)                                                  \
  F(Default_price_list_code, text)                                                        \
  F(Use_customized_lookup, boolean)                                                       \
  F(Customer_group_dimension_code, text)                                                  \
  F(Salesperson_dimension_code, text)                                                     \
  F(Freight_g_l_acc_no, text)                                                             \
  F(Link_doc_date_to_posting_date, boolean)                                               \
  F(Posting_date_check_on_posting, boolean)                                               \
  F(Vytlumassembly_order_no, text)

namespace bc2pg {
// Hands the list macro's name to BC2PG_DECLARE_TABLE, which calls it with its own TABLE, F and K.
// sales_receivables_setup.cpp passes the same list to BC2PG_DEFINE_TABLE inside the same
// namespace, so the declaration and the definition always come from one list. Every entry except
// the last, Vytlumassembly_order_no, ends in a backslash that continues the macro. Appending a
// field means adding a backslash to that line first, or the new entry falls outside the list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_RECEIVABLES_SETUP)
}  // namespace bc2pg
