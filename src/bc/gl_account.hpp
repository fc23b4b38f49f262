// The gl_account table (BC table 15): its record Gl_account and its copier, staged in
// q.bc_gl_account. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_ACCOUNT(TABLE, F, K)       \
  TABLE(Gl_account, gl_account, 15, "gl_account") \
  F(No, Text)                                     \
  F(Name, Text)                                   \
  F(Search_name, Text)                            \
  F(Account_type, Text)                           \
  F(Global_dimension_1_code, Text)                \
  F(Global_dimension_2_code, Text)                \
  F(Account_category, Text)                       \
  F(Income_balance, Text)                         \
  F(Debit_credit, Text)                           \
  F(No_2, Text)                                   \
  F(Comment, Boolean)                             \
  F(Blocked, Boolean)                             \
  F(Direct_posting, Boolean)                      \
  F(Reconciliation_account, Boolean)              \
  F(New_page, Boolean)                            \
  F(No_of_blank_lines, Integer)                   \
  F(Indentation, Integer)                         \
  F(Source_currency_code, Text)                   \
  F(Source_currency_posting, Text)                \
  F(Source_currency_revaluation, Boolean)         \
  F(Unrealized_revaluation, Boolean)              \
  F(Last_modified_date_time, Date_time)           \
  F(Last_date_modified, Date_only)                \
  F(Date_filter, Date_only)                       \
  F(Global_dimension_1_filter, Text)              \
  F(Global_dimension_2_filter, Text)              \
  F(Balance_at_date, Number)                      \
  F(Net_change, Number)                           \
  F(Budgeted_amount, Number)                      \
  F(Totaling, Text)                               \
  F(Budget_filter, Text)                          \
  F(Balance, Number)                              \
  F(Budget_at_date, Number)                       \
  F(Consol_translation_method, Text)              \
  F(Consol_debit_acc, Text)                       \
  F(Consol_credit_acc, Text)                      \
  F(Business_unit_filter, Text)                   \
  F(Gen_posting_type, Text)                       \
  F(Gen_bus_posting_group, Text)                  \
  F(Gen_prod_posting_group, Text)                 \
  F(Picture, Bytes)                               \
  F(Debit_amount, Number)                         \
  F(Credit_amount, Number)                        \
  F(Automatic_ext_texts, Boolean)                 \
  F(Budgeted_debit_amount, Number)                \
  F(Budgeted_credit_amount, Number)               \
  F(Tax_area_code, Text)                          \
  F(Tax_liable, Boolean)                          \
  F(Tax_group_code, Text)                         \
  F(Vat_bus_posting_group, Text)                  \
  F(Vat_prod_posting_group, Text)                 \
  F(Vat_amt, Number)                              \
  F(Additional_currency_net_change, Number)       \
  F(Add_currency_balance_at_date, Number)         \
  F(Additional_currency_balance, Number)          \
  F(Exchange_rate_adjustment, Text)               \
  F(Add_currency_debit_amount, Number)            \
  F(Add_currency_credit_amount, Number)           \
  F(Default_ic_partner_g_l_acc_no, Text)          \
  F(Omit_default_descr_in_jnl, Boolean)           \
  F(Source_currency_net_change, Number)           \
  F(Source_curr_balance_at_date, Number)          \
  F(Source_currency_balance, Number)              \
  F(Account_subcategory_entry_no, Integer)        \
  F(Account_subcategory_descript, Text)           \
  F(Vat_reporting_date_filter, Date_only)         \
  F(Exclude_from_consolidation, Boolean)          \
  F(Dimension_set_id_filter, Integer)             \
  F(Cost_type_no, Text)                           \
  F(Default_deferral_template_code, Text)         \
  F(Default_sust_account, Text)                   \
  F(Api_account_type, Text)                       \
  F(Gifi_code, Text)                              \
  F(Review_policy, Text)                          \
  F(Sat_account_code, Text)                       \
  F(Sat_classification_code, Text)                \
  F(Bssi_memaibalance_at_date, Number)            \
  F(Bssi_entity_id, Text)                         \
  F(Bssi_balance_at_date, Number)                 \
  F(Bssi_net_change, Number)                      \
  F(Bssi_include_in_elimination, Boolean)         \
  F(Bssi_master_security, Boolean)                \
  F(Bssi_master_security_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ACCOUNT)
}  // namespace bc2pg
