// The gl_account table (BC table 15): its record Gl_account and its copier, staged in
// q.bc_gl_account. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for Gl_account, applied in written order through the caller's TABLE, F and K; no
// entry uses K. Date kinds differ by field. Last_modified_date_time is date_time, while
// Last_date_modified, Date_filter and Vat_reporting_date_filter are date_only. Date_filter is
// date_only here although financial_report lists a text Date_filter, so each list fixes its own
// kinds. Picture is the one bytes field. Balance_at_date, Net_change, Debit_amount and the
// Add_currency and Source_currency totals are number. Indentation, No_of_blank_lines,
// Account_subcategory_entry_no and Dimension_set_id_filter are integer.
#define BC2PG_TABLE_GL_ACCOUNT(TABLE, F, K)       \
  TABLE(Gl_account, gl_account, 15, "gl_account") \
  F(No, text)                                     \
  F(Name, text)                                   \
  F(Search_name, text)                            \
  F(Account_type, text)                           \
  F(Global_dimension_1_code, text)                \
  F(Global_dimension_2_code, text)                \
  F(Account_category, text)                       \
  F(Income_balance, text)                         \
  F(Debit_credit, text)                           \
  F(No_2, text)                                   \
  F(Comment, boolean)                             \
  F(Blocked, boolean)                             \
  F(Direct_posting, boolean)                      \
  F(Reconciliation_account, boolean)              \
  F(New_page, boolean)                            \
  F(No_of_blank_lines, integer)                   \
  F(Indentation, integer)                         \
  F(Source_currency_code, text)                   \
  F(Source_currency_posting, text)                \
  F(Source_currency_revaluation, boolean)         \
  F(Unrealized_revaluation, boolean)              \
  F(Last_modified_date_time, date_time)           \
  F(Last_date_modified, date_only)                \
  F(Date_filter, date_only)                       \
  F(Global_dimension_1_filter, text)              \
  F(Global_dimension_2_filter, text)              \
  F(Balance_at_date, number)                      \
  F(Net_change, number)                           \
  F(Budgeted_amount, number)                      \
  F(Totaling, text)                               \
  F(Budget_filter, text)                          \
  F(Balance, number)                              \
  F(Budget_at_date, number)                       \
  F(Consol_translation_method, text)              \
  F(Consol_debit_acc, text)                       \
  F(Consol_credit_acc, text)                      \
  F(Business_unit_filter, text)                   \
  F(Gen_posting_type, text)                       \
  F(Gen_bus_posting_group, text)                  \
  F(Gen_prod_posting_group, text)                 \
  F(Picture, bytes)                               \
  F(Debit_amount, number)                         \
  F(Credit_amount, number)                        \
  F(Automatic_ext_texts, boolean)                 \
  F(Budgeted_debit_amount, number)                \
  F(Budgeted_credit_amount, number)               \
  F(Tax_area_code, text)                          \
  F(Tax_liable, boolean)                          \
  F(Tax_group_code, text)                         \
  F(Vat_bus_posting_group, text)                  \
  F(Vat_prod_posting_group, text)                 \
  F(Vat_amt, number)                              \
  F(Additional_currency_net_change, number)       \
  F(Add_currency_balance_at_date, number)         \
  F(Additional_currency_balance, number)          \
  F(Exchange_rate_adjustment, text)               \
  F(Add_currency_debit_amount, number)            \
  F(Add_currency_credit_amount, number)           \
  F(Default_ic_partner_g_l_acc_no, text)          \
  F(Omit_default_descr_in_jnl, boolean)           \
  F(Source_currency_net_change, number)           \
  F(Source_curr_balance_at_date, number)          \
  F(Source_currency_balance, number)              \
  F(Account_subcategory_entry_no, integer)        \
  F(Account_subcategory_descript, text)           \
  F(Vat_reporting_date_filter, date_only)         \
  F(Exclude_from_consolidation, boolean)          \
  F(Dimension_set_id_filter, integer)             \
  F(Cost_type_no, text)                           \
  F(Default_deferral_template_code, text)         \
  F(Default_sust_account, text)                   \
  F(Api_account_type, text)                       \
  F(Gifi_code, text)                              \
  F(Review_policy, text)                          \
  F(Sat_account_code, text)                       \
  F(Sat_classification_code, text)                \
  F(Bssi_memaibalance_at_date, number)            \
  F(Bssi_entity_id, text)                         \
  F(Bssi_balance_at_date, number)                 \
  F(Bssi_net_change, number)                      \
  F(Bssi_include_in_elimination, boolean)         \
  F(Bssi_master_security, boolean)                \
  F(Bssi_master_security_filter, text)

namespace bc2pg {
// Passes the list unexpanded to BC2PG_DECLARE_TABLE inside bc2pg. Kinds follow each field, not its
// suffix: Global_dimension_1_filter, Budget_filter and Business_unit_filter are text, while
// Date_filter is date_only and Dimension_set_id_filter is integer. Account_subcategory_entry_no is
// integer, but Account_subcategory_descript next to it is text. Bssi_master_security_filter is the
// final, backslash-free line, so a new field either goes above it or needs a backslash added to
// it.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ACCOUNT)
}  // namespace bc2pg
