// The gl_entry table (BC table 17): its record Gl_entry and its copier, staged in
// q.bc_gl_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Each F here gives one member of Gl_entry and its kind, 101 in all after the TABLE line. The
// expansions receive them in exactly this order, so inserting one mid-list changes the position of
// every later field. Kinds follow the field, not its name: Posting_date, Document_date and
// Vat_reporting_date are date_only, while Reviewed_date and Last_modified_date_time are date_time,
// and Posting_date_is_closing is boolean. Amount fields such as Amount, Debit_amount and
// Credit_amount are number, and entry fields such as Entry_no, Transaction_no and
// Reversed_entry_no are integer.
#define BC2PG_TABLE_GL_ENTRY(TABLE, F, K)   \
  TABLE(Gl_entry, gl_entry, 17, "gl_entry") \
  F(Entry_no, integer)                      \
  F(G_l_account_no, text)                   \
  F(Posting_date, date_only)                \
  F(Posting_date_is_closing, boolean)       \
  F(Document_type, text)                    \
  F(Document_no, text)                      \
  F(Description, text)                      \
  F(Bal_account_no, text)                   \
  F(Amount, number)                         \
  F(Source_currency_amount, number)         \
  F(Source_currency_vat_amount, number)     \
  F(Source_currency_code, text)             \
  F(Global_dimension_1_code, text)          \
  F(Global_dimension_2_code, text)          \
  F(User_id, text)                          \
  F(Source_code, text)                      \
  F(System_created_entry, boolean)          \
  F(Prior_year_entry, boolean)              \
  F(Job_no, text)                           \
  F(Quantity, number)                       \
  F(Vat_amount, number)                     \
  F(Business_unit_code, text)               \
  F(Journal_batch_name, text)               \
  F(Reason_code, text)                      \
  F(Gen_posting_type, text)                 \
  F(Gen_bus_posting_group, text)            \
  F(Gen_prod_posting_group, text)           \
  F(Bal_account_type, text)                 \
  F(Transaction_no, integer)                \
  F(Debit_amount, number)                   \
  F(Credit_amount, number)                  \
  F(Document_date, date_only)               \
  F(External_document_no, text)             \
  F(Source_type, text)                      \
  F(Source_no, text)                        \
  F(No_series, text)                        \
  F(Tax_area_code, text)                    \
  F(Tax_liable, boolean)                    \
  F(Tax_group_code, text)                   \
  F(Use_tax, boolean)                       \
  F(Vat_bus_posting_group, text)            \
  F(Vat_prod_posting_group, text)           \
  F(Additional_currency_amount, number)     \
  F(Add_currency_debit_amount, number)      \
  F(Add_currency_credit_amount, number)     \
  F(Close_income_statement_dim_id, integer) \
  F(Ic_partner_code, text)                  \
  F(Reversed, boolean)                      \
  F(Reversed_by_entry_no, integer)          \
  F(Reversed_entry_no, integer)             \
  F(G_l_account_name, text)                 \
  F(Journal_templ_name, text)               \
  F(Vat_reporting_date, date_only)          \
  F(Dimension_set_id, integer)              \
  F(Shortcut_dimension_3_code, text)        \
  F(Shortcut_dimension_4_code, text)        \
  F(Shortcut_dimension_5_code, text)        \
  F(Shortcut_dimension_6_code, text)        \
  F(Shortcut_dimension_7_code, text)        \
  F(Shortcut_dimension_8_code, text)        \
  F(Last_dim_correction_entry_no, integer)  \
  F(Last_dim_correction_node, integer)      \
  F(Dimension_changes_count, integer)       \
  F(Allocation_account_no, text)            \
  F(Alloc_journal_line_system_id, text)     \
  F(Prod_order_no, text)                    \
  F(Fa_entry_type, text)                    \
  F(Fa_entry_no, integer)                   \
  F(Comment, text)                          \
  F(Non_deductible_vat_amount, number)      \
  F(Non_deductible_vat_amount_acy, number)  \
  F(Src_curr_non_ded_vat_amount, number)    \
  F(Subscription_contract_no, text)         \
  F(Account_id, text)                       \
  F(Last_modified_date_time, date_time)     \
  F(Ste_transaction_id, text)               \
  F(Gst_hst, text)                          \
  F(Reviewed, boolean)                      \
  F(Reviewed_by, text)                      \
  F(Reviewed_date, date_time)               \
  F(Reviewed_identifier, integer)           \
  F(Reviewed_amount, number)                \
  F(Amount_to_review, number)               \
  F(Vytlumorder_no, text)                   \
  F(Vytlumsource_type, text)                \
  F(Vytlumsource_no, text)                  \
  F(Vytlumsource_name, text)                \
  F(Vytlumicdoc_number, text)               \
  F(Vytlumintercompany_entity, text)        \
  F(Bssi_entity_id, text)                   \
  F(Bssi_dueto_duefrom, boolean)            \
  F(Bssi_ic_settlement, boolean)            \
  F(Bssi_icdest_entity, text)               \
  F(Bssi_source_currency_code, text)        \
  F(Bssi_source_currency_amount, number)    \
  F(Bssi_currency_factor, number)           \
  F(Bssi_report_amount, number)             \
  F(Bssi_to_be_updated, boolean)            \
  F(Bssi_elimination_entry, boolean)        \
  F(Bssi_icexpense_revenue_entry, boolean)  \
  F(Bssi_cust_vendor_name, text)

namespace bc2pg {
// BC2PG_DECLARE_TABLE receives the list by name and expands it with its own TABLE, F and K. An
// edit to any line above, such as changing Quantity from number to integer, therefore reaches
// every expansion of BC2PG_TABLE_GL_ENTRY at once. No line uses K, so no member here carries a
// separate quoted string. The final entry, Bssi_cust_vendor_name, has no trailing backslash. A
// field appended after it needs one added there, or the new line falls outside the macro and fails
// to compile.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ENTRY)
}  // namespace bc2pg
