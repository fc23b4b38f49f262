// The source_code_setup table (BC table 242): its record Source_code_setup and its copier, staged in
// q.bc_source_code_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SOURCE_CODE_SETUP(TABLE, F, K)                      \
  TABLE(Source_code_setup, source_code_setup, 242, "source_code_setup") \
  F(Primary_key, Text)                                                  \
  F(Sales, Text)                                                        \
  F(Purchases, Text)                                                    \
  F(Inventory_post_cost, Text)                                          \
  F(Exchange_rate_adjmt, Text)                                          \
  F(Post_recognition, Text)                                             \
  F(Post_value, Text)                                                   \
  F(Close_income_statement, Text)                                       \
  F(Consolidation, Text)                                                \
  F(General_journal, Text)                                              \
  F(Sales_journal, Text)                                                \
  F(Purchase_journal, Text)                                             \
  F(Cash_receipt_journal, Text)                                         \
  F(Payment_journal, Text)                                              \
  F(Item_journal, Text)                                                 \
  F(Resource_journal, Text)                                             \
  F(Job_journal, Text)                                                  \
  F(Sales_entry_application, Text)                                      \
  F(Purchase_entry_application, Text)                                   \
  F(Vat_settlement, Text)                                               \
  F(Compress_g_l, Text)                                                 \
  F(Compress_vat_entries, Text)                                         \
  F(Compress_cust_ledger, Text)                                         \
  F(Compress_vend_ledger, Text)                                         \
  F(Compress_item_ledger, Text)                                         \
  F(Compress_res_ledger, Text)                                          \
  F(Compress_job_ledger, Text)                                          \
  F(Item_reclass_journal, Text)                                         \
  F(Phys_inventory_journal, Text)                                       \
  F(Compress_bank_acc_ledger, Text)                                     \
  F(Compress_check_ledger, Text)                                        \
  F(Financially_voided_check, Text)                                     \
  F(Finance_charge_memo, Text)                                          \
  F(Reminder, Text)                                                     \
  F(Deleted_document, Text)                                             \
  F(Adjust_add_reporting_currency, Text)                                \
  F(Trans_bank_rec_to_gen_jnl, Text)                                    \
  F(Ic_general_journal, Text)                                           \
  F(Unapplied_empl_entry_appln, Text)                                   \
  F(Unapplied_sales_entry_appln, Text)                                  \
  F(Unapplied_purch_entry_appln, Text)                                  \
  F(Reversal, Text)                                                     \
  F(Employee_entry_application, Text)                                   \
  F(Payment_reconciliation_journal, Text)                               \
  F(G_l_currency_revaluation, Text)                                     \
  F(Cash_flow_worksheet, Text)                                          \
  F(Assembly, Text)                                                     \
  F(Job_g_l_journal, Text)                                              \
  F(Job_g_l_wip, Text)                                                  \
  F(G_l_entry_to_ca, Text)                                              \
  F(Cost_journal, Text)                                                 \
  F(Cost_allocation, Text)                                              \
  F(Transfer_budget_to_actual, Text)                                    \
  F(Bank_deposit, Text)                                                 \
  F(General_deferral, Text)                                             \
  F(Sales_deferral, Text)                                               \
  F(Purchase_deferral, Text)                                            \
  F(Stat_account_journal, Text)                                         \
  F(Consumption_journal, Text)                                          \
  F(Output_journal, Text)                                               \
  F(Flushing, Text)                                                     \
  F(Capacity_journal, Text)                                             \
  F(Production_journal, Text)                                           \
  F(Production_order, Text)                                             \
  F(Fixed_asset_journal, Text)                                          \
  F(Fixed_asset_g_l_journal, Text)                                      \
  F(Insurance_journal, Text)                                            \
  F(Compress_fa_ledger, Text)                                           \
  F(Compress_maintenance_ledger, Text)                                  \
  F(Compress_insurance_ledger, Text)                                    \
  F(Transfer, Text)                                                     \
  F(Revaluation_journal, Text)                                          \
  F(Adjust_cost, Text)                                                  \
  F(Invt_receipt, Text)                                                 \
  F(Invt_shipment, Text)                                                \
  F(Phys_invt_orders, Text)                                             \
  F(Service_management, Text)                                           \
  F(Compress_item_budget, Text)                                         \
  F(Whse_item_journal, Text)                                            \
  F(Whse_phys_invt_journal, Text)                                       \
  F(Whse_reclassification_journal, Text)                                \
  F(Whse_put_away, Text)                                                \
  F(Whse_pick, Text)                                                    \
  F(Whse_movement, Text)                                                \
  F(Compress_whse_entries, Text)                                        \
  F(Sub_contr_deferrals_release, Text)                                  \
  F(Bank_rec_adjustment, Text)                                          \
  F(Deposits, Text)                                                     \
  F(Statistical_account_journal, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SOURCE_CODE_SETUP)
}  // namespace bc2pg
