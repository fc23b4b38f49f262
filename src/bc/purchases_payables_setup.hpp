// The purchases_payables_setup table (BC table 312): its record Purchases_payables_setup and its copier,
// staged in q.bc_purchases_payables_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PURCHASES_PAYABLES_SETUP(TABLE, F, K)                                    \
  TABLE(Purchases_payables_setup, purchases_payables_setup, 312, "purchases_payables_setup") \
  F(Primary_key, Text)                                                                       \
  F(Discount_posting, Text)                                                                  \
  F(Receipt_on_invoice, Boolean)                                                             \
  F(Invoice_rounding, Boolean)                                                               \
  F(Ext_doc_no_mandatory, Boolean)                                                           \
  F(Vendor_nos, Text)                                                                        \
  F(Quote_nos, Text)                                                                         \
  F(Order_nos, Text)                                                                         \
  F(Invoice_nos, Text)                                                                       \
  F(Posted_invoice_nos, Text)                                                                \
  F(Credit_memo_nos, Text)                                                                   \
  F(Posted_credit_memo_nos, Text)                                                            \
  F(Posted_receipt_nos, Text)                                                                \
  F(Blanket_order_nos, Text)                                                                 \
  F(Calc_inv_discount, Boolean)                                                              \
  F(Appln_between_currencies, Text)                                                          \
  F(Copy_comments_blanket_to_order, Boolean)                                                 \
  F(Copy_comments_order_to_invoice, Boolean)                                                 \
  F(Copy_comments_order_to_receipt, Boolean)                                                 \
  F(Allow_vat_difference, Boolean)                                                           \
  F(Calc_inv_disc_per_vat_id, Boolean)                                                       \
  F(Posted_prepmt_inv_nos, Text)                                                             \
  F(Posted_prepmt_cr_memo_nos, Text)                                                         \
  F(Check_prepmt_when_posting, Boolean)                                                      \
  F(Prepmt_auto_update_frequency, Text)                                                      \
  F(Default_posting_date, Text)                                                              \
  F(Default_qty_to_receive, Text)                                                            \
  F(Post_with_job_queue, Boolean)                                                            \
  F(Job_queue_category_code, Text)                                                           \
  F(Job_queue_priority_for_post, Integer)                                                    \
  F(Post_print_with_job_queue, Boolean)                                                      \
  F(Job_q_prio_for_post_print, Integer)                                                      \
  F(Notify_on_success, Boolean)                                                              \
  F(Allow_document_deletion_before, Date_only)                                               \
  F(Report_output_type, Text)                                                                \
  F(Document_default_line_type, Text)                                                        \
  F(Default_g_l_account_quantity, Boolean)                                                   \
  F(Archive_quotes, Text)                                                                    \
  F(Archive_orders, Boolean)                                                                 \
  F(Archive_blanket_orders, Boolean)                                                         \
  F(Archive_return_orders, Boolean)                                                          \
  F(Ignore_updated_addresses, Boolean)                                                       \
  F(Create_item_from_item_no, Boolean)                                                       \
  F(Copy_vendor_name_to_entries, Boolean)                                                    \
  F(Copy_inv_no_to_pmt_ref, Boolean)                                                         \
  F(Disable_search_by_name, Boolean)                                                         \
  F(Allow_multiple_posting_groups, Boolean)                                                  \
  F(Check_multiple_posting_groups, Text)                                                     \
  F(P_invoice_template_name, Text)                                                           \
  F(P_cr_memo_template_name, Text)                                                           \
  F(P_prep_inv_template_name, Text)                                                          \
  F(P_prep_cr_memo_template_name, Text)                                                      \
  F(Ic_purch_invoice_templ_name, Text)                                                       \
  F(Ic_purch_cr_memo_templ_name, Text)                                                       \
  F(Copy_line_descr_to_g_l_entry, Boolean)                                                   \
  F(Debit_acc_for_non_item_lines, Text)                                                      \
  F(Credit_acc_for_non_item_lines, Text)                                                     \
  F(Auto_post_non_invt_via_whse, Text)                                                       \
  F(Posted_return_shpt_nos, Text)                                                            \
  F(Copy_cmts_ret_ord_to_ret_shpt, Boolean)                                                  \
  F(Copy_cmts_ret_ord_to_cr_memo, Boolean)                                                   \
  F(E_document_matching_difference, Number)                                                  \
  F(Return_order_nos, Text)                                                                  \
  F(Return_shipment_on_credit_memo, Boolean)                                                 \
  F(Exact_cost_reversing_mandatory, Boolean)                                                 \
  F(Price_calculation_method, Text)                                                          \
  F(Price_list_nos, Text)                                                                    \
  F(Allow_editing_active_price, Boolean)                                                     \
  F(Default_price_list_code, Text)                                                           \
  F(Link_doc_date_to_posting_date, Boolean)                                                  \
  F(Combine_special_orders_default, Text)                                                    \
  F(Use_vendor_s_tax_area_code, Boolean)                                                     \
  F(Irs_1096_form_no_series, Text)                                                           \
  F(Posting_date_check_on_posting, Boolean)                                                  \
  F(Check_doc_total_amounts, Boolean)                                                        \
  F(Default_vendor_diot_type, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCHASES_PAYABLES_SETUP)
}  // namespace bc2pg
