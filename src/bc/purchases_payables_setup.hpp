// The purchases_payables_setup table (BC table 312): its record Purchases_payables_setup and its copier,
// staged in q.bc_purchases_payables_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Lists 76 F(name, type tag) fields after TABLE, in order, and the tags do not follow the names.
// Default_posting_date and Default_qty_to_receive are text. Archive_quotes is text while
// Archive_orders, Archive_blanket_orders and Archive_return_orders are boolean.
// Check_multiple_posting_groups is text beside the boolean Allow_multiple_posting_groups.
// Allow_document_deletion_before is the only date_only field, E_document_matching_difference the
// only number, and Job_queue_priority_for_post and Job_q_prio_for_post_print the two integers.
// Check the tag rather than the name before relying on a field's kind.
#define BC2PG_TABLE_PURCHASES_PAYABLES_SETUP(TABLE, F, K)                                    \
  TABLE(Purchases_payables_setup, purchases_payables_setup, 312, "purchases_payables_setup") \
  F(Primary_key, text)                                                                       \
  F(Discount_posting, text)                                                                  \
  F(Receipt_on_invoice, boolean)                                                             \
  F(Invoice_rounding, boolean)                                                               \
  F(Ext_doc_no_mandatory, boolean)                                                           \
  F(Vendor_nos, text)                                                                        \
  F(Quote_nos, text)                                                                         \
  F(Order_nos, text)                                                                         \
  F(Invoice_nos, text)                                                                       \
  F(Posted_invoice_nos, text)                                                                \
  F(Credit_memo_nos, text)                                                                   \
  F(Posted_credit_memo_nos, text)                                                            \
  F(Posted_receipt_nos, text)                                                                \
  F(Blanket_order_nos, text)                                                                 \
  F(Calc_inv_discount, boolean)                                                              \
  F(Appln_between_currencies, text)                                                          \
  F(Copy_comments_blanket_to_order, boolean)                                                 \
  F(Copy_comments_order_to_invoice, boolean)                                                 \
  F(Copy_comments_order_to_receipt, boolean)                                                 \
  F(Allow_vat_difference, boolean)                                                           \
  F(Calc_inv_disc_per_vat_id, boolean)                                                       \
  F(Posted_prepmt_inv_nos, text)                                                             \
  F(Posted_prepmt_cr_memo_nos, text)                                                         \
  F(Check_prepmt_when_posting, boolean)                                                      \
  F(Prepmt_auto_update_frequency, text)                                                      \
  F(Default_posting_date, text)                                                              \
  F(Default_qty_to_receive, text)                                                            \
  F(Post_with_job_queue, boolean)                                                            \
  F(Job_queue_category_code, text)                                                           \
  F(Job_queue_priority_for_post, integer)                                                    \
  F(Post_print_with_job_queue, boolean)                                                      \
  F(Job_q_prio_for_post_print, integer)                                                      \
  F(Notify_on_success, boolean)                                                              \
  F(Allow_document_deletion_before, date_only)                                               \
  F(Report_output_type, text)                                                                \
  F(Document_default_line_type, text)                                                        \
  F(Default_g_l_account_quantity, boolean)                                                   \
  F(Archive_quotes, text)                                                                    \
  F(Archive_orders, boolean)                                                                 \
  F(Archive_blanket_orders, boolean)                                                         \
  F(Archive_return_orders, boolean)                                                          \
  F(Ignore_updated_addresses, boolean)                                                       \
  F(Create_item_from_item_no, boolean)                                                       \
  F(Copy_vendor_name_to_entries, boolean)                                                    \
  F(Copy_inv_no_to_pmt_ref, boolean)                                                         \
  F(Disable_search_by_name, boolean)                                                         \
  F(Allow_multiple_posting_groups, boolean)                                                  \
  F(Check_multiple_posting_groups, text)                                                     \
  F(P_invoice_template_name, text)                                                           \
  F(P_cr_memo_template_name, text)                                                           \
  F(P_prep_inv_template_name, text)                                                          \
  F(P_prep_cr_memo_template_name, text)                                                      \
  F(Ic_purch_invoice_templ_name, text)                                                       \
  F(Ic_purch_cr_memo_templ_name, text)                                                       \
  F(Copy_line_descr_to_g_l_entry, boolean)                                                   \
  F(Debit_acc_for_non_item_lines, text)                                                      \
  F(Credit_acc_for_non_item_lines, text)                                                     \
  F(Auto_post_non_invt_via_whse, text)                                                       \
  F(Posted_return_shpt_nos, text)                                                            \
  F(Copy_cmts_ret_ord_to_ret_shpt, boolean)                                                  \
  F(Copy_cmts_ret_ord_to_cr_memo, boolean)                                                   \
  F(E_document_matching_difference, number)                                                  \
  F(Return_order_nos, text)                                                                  \
  F(Return_shipment_on_credit_memo, boolean)                                                 \
  F(Exact_cost_reversing_mandatory, boolean)                                                 \
  F(Price_calculation_method, text)                                                          \
  F(Price_list_nos, text)                                                                    \
  F(Allow_editing_active_price, boolean)                                                     \
  F(Default_price_list_code, text)                                                           \
  F(Link_doc_date_to_posting_date, boolean)                                                  \
  F(Combine_special_orders_default, text)                                                    \
  F(Use_vendor_s_tax_area_code, boolean)                                                     \
  F(Irs_1096_form_no_series, text)                                                           \
  F(Posting_date_check_on_posting, boolean)                                                  \
  F(Check_doc_total_amounts, boolean)                                                        \
  F(Default_vendor_diot_type, text)

namespace bc2pg {
// Declares the table from the list above inside namespace bc2pg. The BC2PG_DEFINE_TABLE call in
// purchases_payables_setup.cpp expands the same list, so declaration and definition cannot drift
// apart field by field.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCHASES_PAYABLES_SETUP)
}  // namespace bc2pg
