// The dimension_value table (BC table 349): its record Dimension_value and its copier, staged in
// q.bc_dimension_value. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Of the 126 entries, 12 use K. Each K field's lowercase name runs past 30 characters, and its
// name string is exactly 30 characters long. For example, Bssi_sustainability_journal_count is 33
// characters and gives bssi_sustainability_journal_co, its first 30.
// Bssi_posted_service_invoice_nos is the one case that does not follow that cut: its first 30
// characters would end in _no, but the listing gives bssi_posted_service_invoice_n1. Name strings
// are passed exactly as written, so editing one changes what the expansion receives for that
// field.
#define BC2PG_TABLE_DIMENSION_VALUE(TABLE, F, K)                                  \
  TABLE(Dimension_value, dimension_value, 349, "dimension_value")                 \
  F(Dimension_code, text)                                                         \
  F(Code, text)                                                                   \
  F(Name, text)                                                                   \
  F(Dimension_value_type, text)                                                   \
  F(Totaling, text)                                                               \
  F(Blocked, boolean)                                                             \
  F(Consolidation_code, text)                                                     \
  F(Indentation, integer)                                                         \
  F(Global_dimension_no, integer)                                                 \
  F(Map_to_ic_dimension_code, text)                                               \
  F(Map_to_ic_dimension_value_code, text)                                         \
  F(Dimension_value_id, integer)                                                  \
  F(Last_modified_date_time, date_time)                                           \
  F(Dimension_id, text)                                                           \
  F(Ava_company_code, text)                                                       \
  F(Bssi_legal_name, text)                                                        \
  F(Bssi_tax_registration_number, text)                                           \
  F(Bssi_picture, bytes)                                                          \
  F(Bssi_billing_address, text)                                                   \
  F(Bssi_billing_address2, text)                                                  \
  F(Bssi_billing_city, text)                                                      \
  F(Bssi_billing_state, text)                                                     \
  F(Bssi_billing_zip_code, text)                                                  \
  F(Bssi_billing_country, text)                                                   \
  F(Bssi_billing_contact_name, text)                                              \
  F(Bssi_billing_phone_number, text)                                              \
  F(Bssi_shipping_address, text)                                                  \
  F(Bssi_shipping_address2, text)                                                 \
  F(Bssi_shipping_city, text)                                                     \
  F(Bssi_shipping_state, text)                                                    \
  F(Bssi_shipping_zip_code, text)                                                 \
  F(Bssi_shipping_country, text)                                                  \
  F(Bssi_shipping_contact_name, text)                                             \
  F(Bssi_shipping_phone_number, text)                                             \
  F(Bssi_federal_idno, text)                                                      \
  F(Bssi_bank_account, text)                                                      \
  F(Bssi_quote_nos, text)                                                         \
  F(Bssi_order_nos, text)                                                         \
  F(Bssi_invoice_nos, text)                                                       \
  F(Bssi_posted_invoice_nos, text)                                                \
  F(Bssi_credit_memo_nos, text)                                                   \
  F(Bssi_posted_credit_memo_nos, text)                                            \
  F(Bssi_posted_shipment_nos, text)                                               \
  F(Bssi_reminder_nos, text)                                                      \
  F(Bssi_issued_reminder_nos, text)                                               \
  F(Bssi_fin_chrg_memo_nos, text)                                                 \
  F(Bssi_issued_fin_chrg_m_nos, text)                                             \
  F(Bssi_posted_prepmt_inv_nos, text)                                             \
  F(Bssi_posted_prepmt_cr_memo_nos, text)                                         \
  F(Bssi_blanket_order_nos, text)                                                 \
  F(Bssi_return_order_nos, text)                                                  \
  F(Bssi_posted_return_receipt_nos, text)                                         \
  F(Bssi_pquote_nos, text)                                                        \
  F(Bssi_porder_nos, text)                                                        \
  F(Bssi_pinvoice_nos, text)                                                      \
  F(Bssi_pposted_invoice_nos, text)                                               \
  F(Bssi_pcredit_memo_nos, text)                                                  \
  F(Bssi_pposted_credit_memo_nos, text)                                           \
  F(Bssi_pposted_receipt_nos, text)                                               \
  F(Bssi_pblanket_order_nos, text)                                                \
  F(Bssi_preturn_order_nos, text)                                                 \
  F(Bssi_pposted_return_shpt_nos, text)                                           \
  F(Bssi_service_contract_nos, text)                                              \
  F(Bssi_service_quote_nos, text)                                                 \
  F(Bssi_service_order_nos, text)                                                 \
  F(Bssi_service_invoice_nos, text)                                               \
  F(Bssi_service_crmemo_nos, text)                                                \
  F(Bssi_service_cont_invoice_nos, text)                                          \
  F(Bssi_service_cont_crmemo_nos, text)                                           \
  F(Bssi_intercompany_customer_no, text)                                          \
  F(Bssi_intercompany_vendor_no, text)                                            \
  F(Bssi_intercompany_location_no, text)                                          \
  F(Bssi_email, text)                                                             \
  F(Bssi_home_page, text)                                                         \
  F(Bssi_abn, text)                                                               \
  F(Bssi_include_in_consol, boolean)                                              \
  F(Bssi_approvar_user, text)                                                     \
  F(Bssi_excl_in_consol, boolean)                                                 \
  F(Bssi_simulated_prod_order_nos, text)                                          \
  F(Bssi_planned_prod_order_nos, text)                                            \
  K(Bssi_firm_planned_prod_order_nos, text, "bssi_firm_planned_prod_order_n")     \
  F(Bssi_released_prod_order_nos, text)                                           \
  F(Bssi_udf1_value, text)                                                        \
  F(Bssi_udf2_value, text)                                                        \
  F(Bssi_udf3_value, text)                                                        \
  F(Bssi_udf4_value, text)                                                        \
  F(Bssi_udf5_value, text)                                                        \
  F(Bssi_udf6_value, text)                                                        \
  F(Bssi_udf7_value, integer)                                                     \
  F(Bssi_udf8_value, number)                                                      \
  F(Bssi_udf9_value, boolean)                                                     \
  F(Bssi_udf10_value, date_only)                                                  \
  F(Bssi_udf11_value, date_only)                                                  \
  F(Bssi_udf12_value, date_only)                                                  \
  F(Bssi_udf13_value, date_only)                                                  \
  F(Bssi_legal_name_full, text)                                                   \
  F(Bssi_general_journal_count, integer)                                          \
  F(Bssi_item_journal_count, integer)                                             \
  F(Bssi_job_journal_count, integer)                                              \
  F(Bssi_resource_journal_count, integer)                                         \
  F(Bssi_template_filter, text)                                                   \
  F(Bssi_batch_filter, text)                                                      \
  F(Bssi_registration_no, text)                                                   \
  F(Bssi_billing_addr1, text)                                                     \
  F(Bssi_assembly_quote_no_series, text)                                          \
  F(Bssi_shipping_addr1, text)                                                    \
  F(Bssi_assembly_order_no_series, text)                                          \
  K(Bssi_assembly_blanke_tord_no_series, text, "bssi_assembly_blanke_tord_no_s")  \
  K(Bssi_assembly_posted_ord_no_series, text, "bssi_assembly_posted_ord_no_se")   \
  F(Bssi_user_security, boolean)                                                  \
  F(Bssi_user_filter, text)                                                       \
  K(Bssi_sustainability_journal_count, integer, "bssi_sustainability_journal_co") \
  F(Bssi_elimination_entity, boolean)                                             \
  F(Bssi_bank_deposit_nos, text)                                                  \
  F(Bssi_fixed_asset_no_series, text)                                             \
  F(Bssi_projects_no_series, text)                                                \
  F(Bssi_statistical_journal_count, integer)                                      \
  F(Bssi_fiscal_year_ending_date, date_only)                                      \
  K(Bssi_entity_acct_period_enabled, boolean, "bssi_entity_acct_period_enable")   \
  K(Bssi_posted_purch_prepmt_inv_nos, text, "bssi_posted_purch_prepmt_inv_n")     \
  K(Bssi_posted_purch_prepmt_cr_memo_nos, text, "bssi_posted_purch_prepmt_cr_me") \
  K(Bssi_posted_sales_prepmt_inv_nos, text, "bssi_posted_sales_prepmt_inv_n")     \
  K(Bssi_posted_sales_prepmt_cr_memo_nos, text, "bssi_posted_sales_prepmt_cr_me") \
  K(Bssi_posted_service_invoice_nos, text, "bssi_posted_service_invoice_n1")      \
  K(Bssi_posted_serv_credit_memo_nos, text, "bssi_posted_serv_credit_memo_n")     \
  K(Bssi_posted_service_shipment_nos, text, "bssi_posted_service_shipment_n")

namespace bc2pg {
// The listing above reaches this declaration by name. Its user-defined value fields change type by
// number: Bssi_udf1_value to Bssi_udf6_value are text, 7 is integer, 8 is number, 9 is boolean,
// and 10 to 13 are date_only. Each keeps its own type in every expansion. Bssi_picture is the only
// bytes field and Last_modified_date_time the only date_time field. Dimension_id is text, while
// Dimension_value_id is integer.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION_VALUE)
}  // namespace bc2pg
