// The gl_entry table (BC table 17): its record Gl_entry and its copier, staged in
// q.bc_gl_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_ENTRY(TABLE, F, K)   \
  TABLE(Gl_entry, gl_entry, 17, "gl_entry") \
  F(Entry_no, Integer)                      \
  F(G_l_account_no, Text)                   \
  F(Posting_date, Date_only)                \
  F(Posting_date_is_closing, Boolean)       \
  F(Document_type, Text)                    \
  F(Document_no, Text)                      \
  F(Description, Text)                      \
  F(Bal_account_no, Text)                   \
  F(Amount, Number)                         \
  F(Source_currency_amount, Number)         \
  F(Source_currency_vat_amount, Number)     \
  F(Source_currency_code, Text)             \
  F(Global_dimension_1_code, Text)          \
  F(Global_dimension_2_code, Text)          \
  F(User_id, Text)                          \
  F(Source_code, Text)                      \
  F(System_created_entry, Boolean)          \
  F(Prior_year_entry, Boolean)              \
  F(Job_no, Text)                           \
  F(Quantity, Number)                       \
  F(Vat_amount, Number)                     \
  F(Business_unit_code, Text)               \
  F(Journal_batch_name, Text)               \
  F(Reason_code, Text)                      \
  F(Gen_posting_type, Text)                 \
  F(Gen_bus_posting_group, Text)            \
  F(Gen_prod_posting_group, Text)           \
  F(Bal_account_type, Text)                 \
  F(Transaction_no, Integer)                \
  F(Debit_amount, Number)                   \
  F(Credit_amount, Number)                  \
  F(Document_date, Date_only)               \
  F(External_document_no, Text)             \
  F(Source_type, Text)                      \
  F(Source_no, Text)                        \
  F(No_series, Text)                        \
  F(Tax_area_code, Text)                    \
  F(Tax_liable, Boolean)                    \
  F(Tax_group_code, Text)                   \
  F(Use_tax, Boolean)                       \
  F(Vat_bus_posting_group, Text)            \
  F(Vat_prod_posting_group, Text)           \
  F(Additional_currency_amount, Number)     \
  F(Add_currency_debit_amount, Number)      \
  F(Add_currency_credit_amount, Number)     \
  F(Close_income_statement_dim_id, Integer) \
  F(Ic_partner_code, Text)                  \
  F(Reversed, Boolean)                      \
  F(Reversed_by_entry_no, Integer)          \
  F(Reversed_entry_no, Integer)             \
  F(G_l_account_name, Text)                 \
  F(Journal_templ_name, Text)               \
  F(Vat_reporting_date, Date_only)          \
  F(Dimension_set_id, Integer)              \
  F(Shortcut_dimension_3_code, Text)        \
  F(Shortcut_dimension_4_code, Text)        \
  F(Shortcut_dimension_5_code, Text)        \
  F(Shortcut_dimension_6_code, Text)        \
  F(Shortcut_dimension_7_code, Text)        \
  F(Shortcut_dimension_8_code, Text)        \
  F(Last_dim_correction_entry_no, Integer)  \
  F(Last_dim_correction_node, Integer)      \
  F(Dimension_changes_count, Integer)       \
  F(Allocation_account_no, Text)            \
  F(Alloc_journal_line_system_id, Text)     \
  F(Prod_order_no, Text)                    \
  F(Fa_entry_type, Text)                    \
  F(Fa_entry_no, Integer)                   \
  F(Comment, Text)                          \
  F(Non_deductible_vat_amount, Number)      \
  F(Non_deductible_vat_amount_acy, Number)  \
  F(Src_curr_non_ded_vat_amount, Number)    \
  F(Subscription_contract_no, Text)         \
  F(Account_id, Text)                       \
  F(Last_modified_date_time, Date_time)     \
  F(Ste_transaction_id, Text)               \
  F(Gst_hst, Text)                          \
  F(Reviewed, Boolean)                      \
  F(Reviewed_by, Text)                      \
  F(Reviewed_date, Date_time)               \
  F(Reviewed_identifier, Integer)           \
  F(Reviewed_amount, Number)                \
  F(Amount_to_review, Number)               \
  F(Vytlumorder_no, Text)                   \
  F(Vytlumsource_type, Text)                \
  F(Vytlumsource_no, Text)                  \
  F(Vytlumsource_name, Text)                \
  F(Vytlumicdoc_number, Text)               \
  F(Vytlumintercompany_entity, Text)        \
  F(Bssi_entity_id, Text)                   \
  F(Bssi_dueto_duefrom, Boolean)            \
  F(Bssi_ic_settlement, Boolean)            \
  F(Bssi_icdest_entity, Text)               \
  F(Bssi_source_currency_code, Text)        \
  F(Bssi_source_currency_amount, Number)    \
  F(Bssi_currency_factor, Number)           \
  F(Bssi_report_amount, Number)             \
  F(Bssi_to_be_updated, Boolean)            \
  F(Bssi_elimination_entry, Boolean)        \
  F(Bssi_icexpense_revenue_entry, Boolean)  \
  F(Bssi_cust_vendor_name, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ENTRY)
}  // namespace bc2pg
