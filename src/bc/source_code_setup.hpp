// The source_code_setup table (BC table 242): its record Source_code_setup and its copier, staged in
// q.bc_source_code_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Eighty-nine fields, Primary_key through Statistical_account_journal, and every one carries the
// text tag, so the F entries differ only in their names. The preprocessor emits them in the
// written order, so moving a line moves that field in every expansion built from the list. Names
// are taken exactly as written. Stat_account_journal and Statistical_account_journal are separate
// entries, and pieces such as g_l in Compress_g_l or G_l_entry_to_ca stay as spelled. Each line
// except Statistical_account_journal's ends with a backslash that splices it into the #define.
// Removing one ends the macro there, and the F lines below it drop out of the list. Adding a field
// of another kind means giving its F a tag other than text, such as integer, boolean or date_only.
#define BC2PG_TABLE_SOURCE_CODE_SETUP(TABLE, F, K)                      \
  TABLE(Source_code_setup, source_code_setup, 242, "source_code_setup") \
  F(Primary_key, text)                                                  \
  F(Sales, text)                                                        \
  F(Purchases, text)                                                    \
  F(Inventory_post_cost, text)                                          \
  F(Exchange_rate_adjmt, text)                                          \
  F(Post_recognition, text)                                             \
  F(Post_value, text)                                                   \
  F(Close_income_statement, text)                                       \
  F(Consolidation, text)                                                \
  F(General_journal, text)                                              \
  F(Sales_journal, text)                                                \
  F(Purchase_journal, text)                                             \
  F(Cash_receipt_journal, text)                                         \
  F(Payment_journal, text)                                              \
  F(Item_journal, text)                                                 \
  F(Resource_journal, text)                                             \
  F(Job_journal, text)                                                  \
  F(Sales_entry_application, text)                                      \
  F(Purchase_entry_application, text)                                   \
  F(Vat_settlement, text)                                               \
  F(Compress_g_l, text)                                                 \
  F(Compress_vat_entries, text)                                         \
  F(Compress_cust_ledger, text)                                         \
  F(Compress_vend_ledger, text)                                         \
  F(Compress_item_ledger, text)                                         \
  F(Compress_res_ledger, text)                                          \
  F(Compress_job_ledger, text)                                          \
  F(Item_reclass_journal, text)                                         \
  F(Phys_inventory_journal, text)                                       \
  F(Compress_bank_acc_ledger, text)                                     \
  F(Compress_check_ledger, text)                                        \
  F(Financially_voided_check, text)                                     \
  F(Finance_charge_memo, text)                                          \
  F(Reminder, text)                                                     \
  F(Deleted_document, text)                                             \
  F(Adjust_add_reporting_currency, text)                                \
  F(Trans_bank_rec_to_gen_jnl, text)                                    \
  F(Ic_general_journal, text)                                           \
  F(Unapplied_empl_entry_appln, text)                                   \
  F(Unapplied_sales_entry_appln, text)                                  \
  F(Unapplied_purch_entry_appln, text)                                  \
  F(Reversal, text)                                                     \
  F(Employee_entry_application, text)                                   \
  F(Payment_reconciliation_journal, text)                               \
  F(G_l_currency_revaluation, text)                                     \
  F(Cash_flow_worksheet, text)                                          \
  F(Assembly, text)                                                     \
  F(Job_g_l_journal, text)                                              \
  F(Job_g_l_wip, text)                                                  \
  F(G_l_entry_to_ca, text)                                              \
  F(Cost_journal, text)                                                 \
  F(Cost_allocation, text)                                              \
  F(Transfer_budget_to_actual, text)                                    \
  F(Bank_deposit, text)                                                 \
  F(General_deferral, text)                                             \
  F(Sales_deferral, text)                                               \
  F(Purchase_deferral, text)                                            \
  F(Stat_account_journal, text)                                         \
  F(Consumption_journal, text)                                          \
  F(Output_journal, text)                                               \
  F(Flushing, text)                                                     \
  F(Capacity_journal, text)                                             \
  F(Production_journal, text)                                           \
  F(Production_order, text)                                             \
  F(Fixed_asset_journal, text)                                          \
  F(Fixed_asset_g_l_journal, text)                                      \
  F(Insurance_journal, text)                                            \
  F(Compress_fa_ledger, text)                                           \
  F(Compress_maintenance_ledger, text)                                  \
  F(Compress_insurance_ledger, text)                                    \
  F(Transfer, text)                                                     \
  F(Revaluation_journal, text)                                          \
  F(Adjust_cost, text)                                                  \
  F(Invt_receipt, text)                                                 \
  F(Invt_shipment, text)                                                \
  F(Phys_invt_orders, text)                                             \
  F(Service_management, text)                                           \
  F(Compress_item_budget, text)                                         \
  F(Whse_item_journal, text)                                            \
  F(Whse_phys_invt_journal, text)                                       \
  F(Whse_reclassification_journal, text)                                \
  F(Whse_put_away, text)                                                \
  F(Whse_pick, text)                                                    \
  F(Whse_movement, text)                                                \
  F(Compress_whse_entries, text)                                        \
  F(Sub_contr_deferrals_release, text)                                  \
  F(Bank_rec_adjustment, text)                                          \
  F(Deposits, text)                                                     \
  F(Statistical_account_journal, text)

namespace bc2pg {
// Passing BC2PG_TABLE_SOURCE_CODE_SETUP without parentheses keeps it from expanding here.
// BC2PG_DECLARE_TABLE gets the name and can invoke it with its own macros. The call sits in
// namespace bc2pg, as does the BC2PG_DEFINE_TABLE call in source_code_setup.cpp. So both expand
// the same eighty-nine entries into the same namespace, and a change to the list needs no edit in
// either file.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SOURCE_CODE_SETUP)
}  // namespace bc2pg
