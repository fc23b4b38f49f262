// The dimension_value table (BC table 349): its record Dimension_value and its copier, staged in
// q.bc_dimension_value. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIMENSION_VALUE(TABLE, F, K)                                  \
  TABLE(Dimension_value, dimension_value, 349, "dimension_value")                 \
  F(Dimension_code, Text)                                                         \
  F(Code, Text)                                                                   \
  F(Name, Text)                                                                   \
  F(Dimension_value_type, Text)                                                   \
  F(Totaling, Text)                                                               \
  F(Blocked, Boolean)                                                             \
  F(Consolidation_code, Text)                                                     \
  F(Indentation, Integer)                                                         \
  F(Global_dimension_no, Integer)                                                 \
  F(Map_to_ic_dimension_code, Text)                                               \
  F(Map_to_ic_dimension_value_code, Text)                                         \
  F(Dimension_value_id, Integer)                                                  \
  F(Last_modified_date_time, Date_time)                                           \
  F(Dimension_id, Text)                                                           \
  F(Ava_company_code, Text)                                                       \
  F(Bssi_legal_name, Text)                                                        \
  F(Bssi_tax_registration_number, Text)                                           \
  F(Bssi_picture, Bytes)                                                          \
  F(Bssi_billing_address, Text)                                                   \
  F(Bssi_billing_address2, Text)                                                  \
  F(Bssi_billing_city, Text)                                                      \
  F(Bssi_billing_state, Text)                                                     \
  F(Bssi_billing_zip_code, Text)                                                  \
  F(Bssi_billing_country, Text)                                                   \
  F(Bssi_billing_contact_name, Text)                                              \
  F(Bssi_billing_phone_number, Text)                                              \
  F(Bssi_shipping_address, Text)                                                  \
  F(Bssi_shipping_address2, Text)                                                 \
  F(Bssi_shipping_city, Text)                                                     \
  F(Bssi_shipping_state, Text)                                                    \
  F(Bssi_shipping_zip_code, Text)                                                 \
  F(Bssi_shipping_country, Text)                                                  \
  F(Bssi_shipping_contact_name, Text)                                             \
  F(Bssi_shipping_phone_number, Text)                                             \
  F(Bssi_federal_idno, Text)                                                      \
  F(Bssi_bank_account, Text)                                                      \
  F(Bssi_quote_nos, Text)                                                         \
  F(Bssi_order_nos, Text)                                                         \
  F(Bssi_invoice_nos, Text)                                                       \
  F(Bssi_posted_invoice_nos, Text)                                                \
  F(Bssi_credit_memo_nos, Text)                                                   \
  F(Bssi_posted_credit_memo_nos, Text)                                            \
  F(Bssi_posted_shipment_nos, Text)                                               \
  F(Bssi_reminder_nos, Text)                                                      \
  F(Bssi_issued_reminder_nos, Text)                                               \
  F(Bssi_fin_chrg_memo_nos, Text)                                                 \
  F(Bssi_issued_fin_chrg_m_nos, Text)                                             \
  F(Bssi_posted_prepmt_inv_nos, Text)                                             \
  F(Bssi_posted_prepmt_cr_memo_nos, Text)                                         \
  F(Bssi_blanket_order_nos, Text)                                                 \
  F(Bssi_return_order_nos, Text)                                                  \
  F(Bssi_posted_return_receipt_nos, Text)                                         \
  F(Bssi_pquote_nos, Text)                                                        \
  F(Bssi_porder_nos, Text)                                                        \
  F(Bssi_pinvoice_nos, Text)                                                      \
  F(Bssi_pposted_invoice_nos, Text)                                               \
  F(Bssi_pcredit_memo_nos, Text)                                                  \
  F(Bssi_pposted_credit_memo_nos, Text)                                           \
  F(Bssi_pposted_receipt_nos, Text)                                               \
  F(Bssi_pblanket_order_nos, Text)                                                \
  F(Bssi_preturn_order_nos, Text)                                                 \
  F(Bssi_pposted_return_shpt_nos, Text)                                           \
  F(Bssi_service_contract_nos, Text)                                              \
  F(Bssi_service_quote_nos, Text)                                                 \
  F(Bssi_service_order_nos, Text)                                                 \
  F(Bssi_service_invoice_nos, Text)                                               \
  F(Bssi_service_crmemo_nos, Text)                                                \
  F(Bssi_service_cont_invoice_nos, Text)                                          \
  F(Bssi_service_cont_crmemo_nos, Text)                                           \
  F(Bssi_intercompany_customer_no, Text)                                          \
  F(Bssi_intercompany_vendor_no, Text)                                            \
  F(Bssi_intercompany_location_no, Text)                                          \
  F(Bssi_email, Text)                                                             \
  F(Bssi_home_page, Text)                                                         \
  F(Bssi_abn, Text)                                                               \
  F(Bssi_include_in_consol, Boolean)                                              \
  F(Bssi_approvar_user, Text)                                                     \
  F(Bssi_excl_in_consol, Boolean)                                                 \
  F(Bssi_simulated_prod_order_nos, Text)                                          \
  F(Bssi_planned_prod_order_nos, Text)                                            \
  K(Bssi_firm_planned_prod_order_nos, Text, "bssi_firm_planned_prod_order_n")     \
  F(Bssi_released_prod_order_nos, Text)                                           \
  F(Bssi_udf1_value, Text)                                                        \
  F(Bssi_udf2_value, Text)                                                        \
  F(Bssi_udf3_value, Text)                                                        \
  F(Bssi_udf4_value, Text)                                                        \
  F(Bssi_udf5_value, Text)                                                        \
  F(Bssi_udf6_value, Text)                                                        \
  F(Bssi_udf7_value, Integer)                                                     \
  F(Bssi_udf8_value, Number)                                                      \
  F(Bssi_udf9_value, Boolean)                                                     \
  F(Bssi_udf10_value, Date_only)                                                  \
  F(Bssi_udf11_value, Date_only)                                                  \
  F(Bssi_udf12_value, Date_only)                                                  \
  F(Bssi_udf13_value, Date_only)                                                  \
  F(Bssi_legal_name_full, Text)                                                   \
  F(Bssi_general_journal_count, Integer)                                          \
  F(Bssi_item_journal_count, Integer)                                             \
  F(Bssi_job_journal_count, Integer)                                              \
  F(Bssi_resource_journal_count, Integer)                                         \
  F(Bssi_template_filter, Text)                                                   \
  F(Bssi_batch_filter, Text)                                                      \
  F(Bssi_registration_no, Text)                                                   \
  F(Bssi_billing_addr1, Text)                                                     \
  F(Bssi_assembly_quote_no_series, Text)                                          \
  F(Bssi_shipping_addr1, Text)                                                    \
  F(Bssi_assembly_order_no_series, Text)                                          \
  K(Bssi_assembly_blanke_tord_no_series, Text, "bssi_assembly_blanke_tord_no_s")  \
  K(Bssi_assembly_posted_ord_no_series, Text, "bssi_assembly_posted_ord_no_se")   \
  F(Bssi_user_security, Boolean)                                                  \
  F(Bssi_user_filter, Text)                                                       \
  K(Bssi_sustainability_journal_count, Integer, "bssi_sustainability_journal_co") \
  F(Bssi_elimination_entity, Boolean)                                             \
  F(Bssi_bank_deposit_nos, Text)                                                  \
  F(Bssi_fixed_asset_no_series, Text)                                             \
  F(Bssi_projects_no_series, Text)                                                \
  F(Bssi_statistical_journal_count, Integer)                                      \
  F(Bssi_fiscal_year_ending_date, Date_only)                                      \
  K(Bssi_entity_acct_period_enabled, Boolean, "bssi_entity_acct_period_enable")   \
  K(Bssi_posted_purch_prepmt_inv_nos, Text, "bssi_posted_purch_prepmt_inv_n")     \
  K(Bssi_posted_purch_prepmt_cr_memo_nos, Text, "bssi_posted_purch_prepmt_cr_me") \
  K(Bssi_posted_sales_prepmt_inv_nos, Text, "bssi_posted_sales_prepmt_inv_n")     \
  K(Bssi_posted_sales_prepmt_cr_memo_nos, Text, "bssi_posted_sales_prepmt_cr_me") \
  K(Bssi_posted_service_invoice_nos, Text, "bssi_posted_service_invoice_n1")      \
  K(Bssi_posted_serv_credit_memo_nos, Text, "bssi_posted_serv_credit_memo_n")     \
  K(Bssi_posted_service_shipment_nos, Text, "bssi_posted_service_shipment_n")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION_VALUE)
}  // namespace bc2pg
