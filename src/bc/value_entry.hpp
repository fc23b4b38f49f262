// The value_entry table (BC table 5802): its record Value_entry and its copier, staged in
// q.bc_value_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VALUE_ENTRY(TABLE, F, K)           \
  TABLE(Value_entry, value_entry, 5802, "value_entry") \
  F(Entry_no, Integer)                                 \
  F(Item_no, Text)                                     \
  F(Posting_date, Date_only)                           \
  F(Item_ledger_entry_type, Text)                      \
  F(Source_no, Text)                                   \
  F(Document_no, Text)                                 \
  F(Description, Text)                                 \
  F(Location_code, Text)                               \
  F(Inventory_posting_group, Text)                     \
  F(Source_posting_group, Text)                        \
  F(Item_ledger_entry_no, Integer)                     \
  F(Valued_quantity, Number)                           \
  F(Item_ledger_entry_quantity, Number)                \
  F(Invoiced_quantity, Number)                         \
  F(Cost_per_unit, Number)                             \
  F(Sales_amount_actual, Number)                       \
  F(Item_register_no, Integer)                         \
  F(Sift_bucket_no, Integer)                           \
  F(Salespers_purch_code, Text)                        \
  F(Discount_amount, Number)                           \
  F(User_id, Text)                                     \
  F(Source_code, Text)                                 \
  F(Applies_to_entry, Integer)                         \
  F(Global_dimension_1_code, Text)                     \
  F(Global_dimension_2_code, Text)                     \
  F(Source_type, Text)                                 \
  F(Cost_amount_actual, Number)                        \
  F(Cost_posted_to_g_l, Number)                        \
  F(Reason_code, Text)                                 \
  F(Drop_shipment, Boolean)                            \
  F(Journal_batch_name, Text)                          \
  F(Gen_bus_posting_group, Text)                       \
  F(Gen_prod_posting_group, Text)                      \
  F(Document_date, Date_only)                          \
  F(External_document_no, Text)                        \
  F(Cost_amount_actual_acy, Number)                    \
  F(Cost_posted_to_g_l_acy, Number)                    \
  F(Cost_per_unit_acy, Number)                         \
  F(Document_type, Text)                               \
  F(Document_line_no, Integer)                         \
  F(Vat_reporting_date, Date_only)                     \
  F(Order_type, Text)                                  \
  F(Order_no, Text)                                    \
  F(Order_line_no, Integer)                            \
  F(Expected_cost, Boolean)                            \
  F(Item_charge_no, Text)                              \
  F(Valued_by_average_cost, Boolean)                   \
  F(Partial_revaluation, Boolean)                      \
  F(Inventoriable, Boolean)                            \
  F(Valuation_date, Date_only)                         \
  F(Entry_type, Text)                                  \
  F(Variance_type, Text)                               \
  F(Purchase_amount_actual, Number)                    \
  F(Purchase_amount_expected, Number)                  \
  F(Sales_amount_expected, Number)                     \
  F(Cost_amount_expected, Number)                      \
  F(Cost_amount_non_invtbl, Number)                    \
  F(Cost_amount_expected_acy, Number)                  \
  F(Cost_amount_non_invtbl_acy, Number)                \
  F(Expected_cost_posted_to_g_l, Number)               \
  F(Exp_cost_posted_to_g_l_acy, Number)                \
  F(Dimension_set_id, Integer)                         \
  F(Shortcut_dimension_3_code, Text)                   \
  F(Shortcut_dimension_4_code, Text)                   \
  F(Shortcut_dimension_5_code, Text)                   \
  F(Shortcut_dimension_6_code, Text)                   \
  F(Shortcut_dimension_7_code, Text)                   \
  F(Shortcut_dimension_8_code, Text)                   \
  F(Job_no, Text)                                      \
  F(Job_task_no, Text)                                 \
  F(Job_ledger_entry_no, Integer)                      \
  F(Variant_code, Text)                                \
  F(Adjustment, Boolean)                               \
  F(Average_cost_exception, Boolean)                   \
  F(Capacity_ledger_entry_no, Integer)                 \
  F(Type, Text)                                        \
  F(No, Text)                                          \
  F(Return_reason_code, Text)                          \
  F(Item_description, Text)                            \
  F(Bssi_entity_id, Text)                              \
  F(Bssi_header_dim_set_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VALUE_ENTRY)
}  // namespace bc2pg
