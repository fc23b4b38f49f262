// The sales_receivables_setup table (BC table 311): its record Sales_receivables_setup and its copier, staged
// in q.bc_sales_receivables_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALES_RECEIVABLES_SETUP(TABLE, F, K)                                  \
  TABLE(Sales_receivables_setup, sales_receivables_setup, 311, "sales_receivables_setup") \
  F(Primary_key, Text)                                                                    \
  F(Discount_posting, Text)                                                               \
  F(Credit_warnings, Text)                                                                \
  F(Stockout_warning, Boolean)                                                            \
  F(Shipment_on_invoice, Boolean)                                                         \
  F(Invoice_rounding, Boolean)                                                            \
  F(Ext_doc_no_mandatory, Boolean)                                                        \
  F(Customer_nos, Text)                                                                   \
  F(Quote_nos, Text)                                                                      \
  F(Order_nos, Text)                                                                      \
  F(Invoice_nos, Text)                                                                    \
  F(Posted_invoice_nos, Text)                                                             \
  F(Credit_memo_nos, Text)                                                                \
  F(Posted_credit_memo_nos, Text)                                                         \
  F(Posted_shipment_nos, Text)                                                            \
  F(Reminder_nos, Text)                                                                   \
  F(Issued_reminder_nos, Text)                                                            \
  F(Fin_chrg_memo_nos, Text)                                                              \
  F(Issued_fin_chrg_m_nos, Text)                                                          \
  F(Posted_prepmt_inv_nos, Text)                                                          \
  F(Posted_prepmt_cr_memo_nos, Text)                                                      \
  F(Blanket_order_nos, Text)                                                              \
  F(Calc_inv_discount, Boolean)                                                           \
  F(Appln_between_currencies, Text)                                                       \
  F(Copy_comments_blanket_to_order, Boolean)                                              \
  F(Copy_comments_order_to_invoice, Boolean)                                              \
  F(Copy_comments_order_to_shpt, Boolean)                                                 \
  F(Allow_vat_difference, Boolean)                                                        \
  F(Calc_inv_disc_per_vat_id, Boolean)                                                    \
  F(Logo_position_on_documents, Text)                                                     \
  F(Check_prepmt_when_posting, Boolean)                                                   \
  F(Prepmt_auto_update_frequency, Text)                                                   \
  F(Default_posting_date, Text)                                                           \
  F(Default_quantity_to_ship, Text)                                                       \
  F(Post_with_job_queue, Boolean)                                                         \
  F(Job_queue_category_code, Text)                                                        \
  F(Job_queue_priority_for_post, Integer)                                                 \
  F(Post_print_with_job_queue, Boolean)                                                   \
  F(Job_q_prio_for_post_print, Integer)                                                   \
  F(Notify_on_success, Boolean)                                                           \
  F(Vat_bus_posting_gr_price, Text)                                                       \
  F(Direct_debit_mandate_nos, Text)                                                       \
  F(Allow_document_deletion_before, Date_only)                                            \
  F(Report_output_type, Text)                                                             \
  F(Document_default_line_type, Text)                                                     \
  F(Default_item_quantity, Boolean)                                                       \
  F(Create_item_from_description, Boolean)                                                \
  F(Archive_quotes, Text)                                                                 \
  F(Archive_orders, Boolean)                                                              \
  F(Archive_blanket_orders, Boolean)                                                      \
  F(Archive_return_orders, Boolean)                                                       \
  F(Default_g_l_account_quantity, Boolean)                                                \
  F(Create_item_from_item_no, Boolean)                                                    \
  F(Copy_customer_name_to_entries, Boolean)                                               \
  F(Ignore_updated_addresses, Boolean)                                                    \
  F(Skip_manual_reservation, Boolean)                                                     \
  F(Disable_search_by_name, Boolean)                                                      \
  F(Allow_multiple_posting_groups, Boolean)                                               \
  F(Check_multiple_posting_groups, Text)                                                  \
  F(Quote_validity_calculation, Text)                                                     \
  F(S_invoice_template_name, Text)                                                        \
  F(S_cr_memo_template_name, Text)                                                        \
  F(S_prep_inv_template_name, Text)                                                       \
  F(S_prep_cr_memo_template_name, Text)                                                   \
  F(Ic_sales_invoice_template_name, Text)                                                 \
  F(Ic_sales_cr_memo_templ_name, Text)                                                    \
  F(Fin_charge_jnl_template_name, Text)                                                   \
  F(Reminder_journal_template_name, Text)                                                 \
  F(Reminder_journal_batch_name, Text)                                                    \
  F(Copy_line_descr_to_g_l_entry, Boolean)                                                \
  F(Fin_charge_jnl_batch_name, Text)                                                      \
  F(Canceled_issued_reminder_nos, Text)                                                   \
  F(Canc_iss_fin_ch_mem_nos, Text)                                                        \
  F(Bank_deposit_nos, Text)                                                               \
  F(Post_bank_deposits_as_lump_sum, Boolean)                                              \
  F(Write_in_product_type, Text)                                                          \
  F(Write_in_product_no, Text)                                                            \
  F(Auto_post_non_invt_via_whse, Text)                                                    \
  F(Posted_return_receipt_nos, Text)                                                      \
  F(Copy_cmts_ret_ord_to_ret_rcpt, Boolean)                                               \
  F(Copy_cmts_ret_ord_to_cr_memo, Boolean)                                                \
  F(Return_order_nos, Text)                                                               \
  F(Return_receipt_on_credit_memo, Boolean)                                               \
  F(Exact_cost_reversing_mandatory, Boolean)                                              \
  F(Price_calculation_method, Text)                                                       \
  F(Price_list_nos, Text)                                                                 \
  F(Allow_editing_active_price, Boolean)                                                  \
  F(Default_price_list_code, Text)                                                        \
  F(Use_customized_lookup, Boolean)                                                       \
  F(Customer_group_dimension_code, Text)                                                  \
  F(Salesperson_dimension_code, Text)                                                     \
  F(Freight_g_l_acc_no, Text)                                                             \
  F(Link_doc_date_to_posting_date, Boolean)                                               \
  F(Posting_date_check_on_posting, Boolean)                                               \
  F(Vytlumassembly_order_no, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_RECEIVABLES_SETUP)
}  // namespace bc2pg
