// The item_ledger_entry table (BC table 32): its record Item_ledger_entry and its copier, staged in
// q.bc_item_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_LEDGER_ENTRY(TABLE, F, K)                     \
  TABLE(Item_ledger_entry, item_ledger_entry, 32, "item_ledger_entry") \
  F(Entry_no, Integer)                                                 \
  F(Item_no, Text)                                                     \
  F(Posting_date, Date_only)                                           \
  F(Entry_type, Text)                                                  \
  F(Source_no, Text)                                                   \
  F(Document_no, Text)                                                 \
  F(Description, Text)                                                 \
  F(Location_code, Text)                                               \
  F(Quantity, Number)                                                  \
  F(Remaining_quantity, Number)                                        \
  F(Invoiced_quantity, Number)                                         \
  F(Item_register_no, Integer)                                         \
  F(Sift_bucket_no, Integer)                                           \
  F(Applies_to_entry, Integer)                                         \
  F(Open, Boolean)                                                     \
  F(Global_dimension_1_code, Text)                                     \
  F(Global_dimension_2_code, Text)                                     \
  F(Positive, Boolean)                                                 \
  F(Shpt_method_code, Text)                                            \
  F(Source_type, Text)                                                 \
  F(Drop_shipment, Boolean)                                            \
  F(Transaction_type, Text)                                            \
  F(Transport_method, Text)                                            \
  F(Country_region_code, Text)                                         \
  F(Entry_exit_point, Text)                                            \
  F(Document_date, Date_only)                                          \
  F(External_document_no, Text)                                        \
  K(Area, Text, "area_1")                                              \
  F(Transaction_specification, Text)                                   \
  F(No_series, Text)                                                   \
  F(Reserved_quantity, Number)                                         \
  F(Document_type, Text)                                               \
  F(Document_line_no, Integer)                                         \
  F(Order_type, Text)                                                  \
  F(Order_no, Text)                                                    \
  F(Order_line_no, Integer)                                            \
  F(Dimension_set_id, Integer)                                         \
  F(Shortcut_dimension_3_code, Text)                                   \
  F(Shortcut_dimension_4_code, Text)                                   \
  F(Shortcut_dimension_5_code, Text)                                   \
  F(Shortcut_dimension_6_code, Text)                                   \
  F(Shortcut_dimension_7_code, Text)                                   \
  F(Shortcut_dimension_8_code, Text)                                   \
  F(Assemble_to_order, Boolean)                                        \
  F(Job_no, Text)                                                      \
  F(Job_task_no, Text)                                                 \
  F(Job_purchase, Boolean)                                             \
  F(Variant_code, Text)                                                \
  F(Qty_per_unit_of_measure, Number)                                   \
  F(Unit_of_measure_code, Text)                                        \
  F(Derived_from_blanket_order, Boolean)                               \
  F(Originally_ordered_no, Text)                                       \
  F(Originally_ordered_var_code, Text)                                 \
  F(Out_of_stock_substitution, Boolean)                                \
  F(Item_category_code, Text)                                          \
  F(Nonstock, Boolean)                                                 \
  F(Purchasing_code, Text)                                             \
  F(Item_reference_no, Text)                                           \
  F(Completely_invoiced, Boolean)                                      \
  F(Last_invoice_date, Date_only)                                      \
  F(Applied_entry_to_adjust, Boolean)                                  \
  F(Cost_amount_expected, Number)                                      \
  F(Cost_amount_actual, Number)                                        \
  F(Cost_amount_non_invtbl, Number)                                    \
  F(Cost_amount_expected_acy, Number)                                  \
  F(Cost_amount_actual_acy, Number)                                    \
  F(Cost_amount_non_invtbl_acy, Number)                                \
  F(Purchase_amount_expected, Number)                                  \
  F(Purchase_amount_actual, Number)                                    \
  F(Sales_amount_expected, Number)                                     \
  F(Sales_amount_actual, Number)                                       \
  F(Correction, Boolean)                                               \
  F(Shipped_qty_not_returned, Number)                                  \
  F(Item_ledger_entry_quantity, Number)                                \
  F(Remaining_qty_by_date, Number)                                     \
  F(Date_filter, Date_only)                                            \
  F(Prod_order_comp_line_no, Integer)                                  \
  F(Sust_account_no, Text)                                             \
  F(Sust_account_name, Text)                                           \
  F(Sust_account_category, Text)                                       \
  F(Sust_account_subcategory, Text)                                    \
  F(Epr_fee_per_unit, Number)                                          \
  F(Total_epr_fee, Number)                                             \
  F(Epr_reported, Boolean)                                             \
  F(Serial_no, Text)                                                   \
  F(Lot_no, Text)                                                      \
  F(Warranty_date, Date_only)                                          \
  F(Expiration_date, Date_only)                                        \
  F(Item_tracking, Text)                                               \
  F(Package_no, Text)                                                  \
  F(Return_reason_code, Text)                                          \
  F(Item_description, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_LEDGER_ENTRY)
}  // namespace bc2pg
