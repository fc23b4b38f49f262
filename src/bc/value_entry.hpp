// The value_entry table (BC table 5802): its record Value_entry and its copier, staged in
// q.bc_value_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Column list handed to whatever TABLE, F and K macros the caller supplies. BC2PG_DECLARE_TABLE
// below and BC2PG_DEFINE_TABLE in value_entry.cpp both expand it, so one edit here changes both.
// TABLE carries Value_entry, value_entry (the q.bc_value_entry staging name), BC table 5802 and a
// quoted name equal to the snake name. Types do not follow names: Entry_no, Item_ledger_entry_no
// and Document_line_no are integer, yet Item_no, Document_no and Job_no are text. Quantities,
// costs and amounts, including the _acy variants, are number, and the dates are date_only.
#define BC2PG_TABLE_VALUE_ENTRY(TABLE, F, K)           \
  TABLE(Value_entry, value_entry, 5802, "value_entry") \
  F(Entry_no, integer)                                 \
  F(Item_no, text)                                     \
  F(Posting_date, date_only)                           \
  F(Item_ledger_entry_type, text)                      \
  F(Source_no, text)                                   \
  F(Document_no, text)                                 \
  F(Description, text)                                 \
  F(Location_code, text)                               \
  F(Inventory_posting_group, text)                     \
  F(Source_posting_group, text)                        \
  F(Item_ledger_entry_no, integer)                     \
  F(Valued_quantity, number)                           \
  F(Item_ledger_entry_quantity, number)                \
  F(Invoiced_quantity, number)                         \
  F(Cost_per_unit, number)                             \
  F(Sales_amount_actual, number)                       \
  F(Item_register_no, integer)                         \
  F(Sift_bucket_no, integer)                           \
  F(Salespers_purch_code, text)                        \
  F(Discount_amount, number)                           \
  F(User_id, text)                                     \
  F(Source_code, text)                                 \
  F(Applies_to_entry, integer)                         \
  F(Global_dimension_1_code, text)                     \
  F(Global_dimension_2_code, text)                     \
  F(Source_type, text)                                 \
  F(Cost_amount_actual, number)                        \
  F(Cost_posted_to_g_l, number)                        \
  F(Reason_code, text)                                 \
  F(Drop_shipment, boolean)                            \
  F(Journal_batch_name, text)                          \
  F(Gen_bus_posting_group, text)                       \
  F(Gen_prod_posting_group, text)                      \
  F(Document_date, date_only)                          \
  F(External_document_no, text)                        \
  F(Cost_amount_actual_acy, number)                    \
  F(Cost_posted_to_g_l_acy, number)                    \
  F(Cost_per_unit_acy, number)                         \
  F(Document_type, text)                               \
  F(Document_line_no, integer)                         \
  F(Vat_reporting_date, date_only)                     \
  F(Order_type, text)                                  \
  F(Order_no, text)                                    \
  F(Order_line_no, integer)                            \
  F(Expected_cost, boolean)                            \
  F(Item_charge_no, text)                              \
  F(Valued_by_average_cost, boolean)                   \
  F(Partial_revaluation, boolean)                      \
  F(Inventoriable, boolean)                            \
  F(Valuation_date, date_only)                         \
  F(Entry_type, text)                                  \
  F(Variance_type, text)                               \
  F(Purchase_amount_actual, number)                    \
  F(Purchase_amount_expected, number)                  \
  F(Sales_amount_expected, number)                     \
  F(Cost_amount_expected, number)                      \
  F(Cost_amount_non_invtbl, number)                    \
  F(Cost_amount_expected_acy, number)                  \
  F(Cost_amount_non_invtbl_acy, number)                \
  F(Expected_cost_posted_to_g_l, number)               \
  F(Exp_cost_posted_to_g_l_acy, number)                \
  F(Dimension_set_id, integer)                         \
  F(Shortcut_dimension_3_code, text)                   \
  F(Shortcut_dimension_4_code, text)                   \
  F(Shortcut_dimension_5_code, text)                   \
  F(Shortcut_dimension_6_code, text)                   \
  F(Shortcut_dimension_7_code, text)                   \
  F(Shortcut_dimension_8_code, text)                   \
  F(Job_no, text)                                      \
  F(Job_task_no, text)                                 \
  F(Job_ledger_entry_no, integer)                      \
  F(Variant_code, text)                                \
  F(Adjustment, boolean)                               \
  F(Average_cost_exception, boolean)                   \
  F(Capacity_ledger_entry_no, integer)                 \
  F(Type, text)                                        \
  F(No, text)                                          \
  F(Return_reason_code, text)                          \
  F(Item_description, text)                            \
  F(Bssi_entity_id, text)                              \
  F(Bssi_header_dim_set_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VALUE_ENTRY)
}  // namespace bc2pg
