// The item_ledger_entry table (BC table 32): its record Item_ledger_entry and its copier, staged in
// q.bc_item_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Area is the only entry here written through K, which takes a third, string argument, "area_1",
// where each F entry gives just a name and a kind. An expansion whose K expands to nothing drops
// Area entirely, so any TABLE, F, K set passed in must handle all three. Entry numbers, register
// and line numbers are integer, while quantities and the cost, purchase and sales amounts are
// number. Every date field, Posting_date, Last_invoice_date and Date_filter among them, is
// date_only; none uses date_time.
#define BC2PG_TABLE_ITEM_LEDGER_ENTRY(TABLE, F, K)                     \
  TABLE(Item_ledger_entry, item_ledger_entry, 32, "item_ledger_entry") \
  F(Entry_no, integer)                                                 \
  F(Item_no, text)                                                     \
  F(Posting_date, date_only)                                           \
  F(Entry_type, text)                                                  \
  F(Source_no, text)                                                   \
  F(Document_no, text)                                                 \
  F(Description, text)                                                 \
  F(Location_code, text)                                               \
  F(Quantity, number)                                                  \
  F(Remaining_quantity, number)                                        \
  F(Invoiced_quantity, number)                                         \
  F(Item_register_no, integer)                                         \
  F(Sift_bucket_no, integer)                                           \
  F(Applies_to_entry, integer)                                         \
  F(Open, boolean)                                                     \
  F(Global_dimension_1_code, text)                                     \
  F(Global_dimension_2_code, text)                                     \
  F(Positive, boolean)                                                 \
  F(Shpt_method_code, text)                                            \
  F(Source_type, text)                                                 \
  F(Drop_shipment, boolean)                                            \
  F(Transaction_type, text)                                            \
  F(Transport_method, text)                                            \
  F(Country_region_code, text)                                         \
  F(Entry_exit_point, text)                                            \
  F(Document_date, date_only)                                          \
  F(External_document_no, text)                                        \
  K(Area, text, "area_1")                                              \
  F(Transaction_specification, text)                                   \
  F(No_series, text)                                                   \
  F(Reserved_quantity, number)                                         \
  F(Document_type, text)                                               \
  F(Document_line_no, integer)                                         \
  F(Order_type, text)                                                  \
  F(Order_no, text)                                                    \
  F(Order_line_no, integer)                                            \
  F(Dimension_set_id, integer)                                         \
  F(Shortcut_dimension_3_code, text)                                   \
  F(Shortcut_dimension_4_code, text)                                   \
  F(Shortcut_dimension_5_code, text)                                   \
  F(Shortcut_dimension_6_code, text)                                   \
  F(Shortcut_dimension_7_code, text)                                   \
  F(Shortcut_dimension_8_code, text)                                   \
  F(Assemble_to_order, boolean)                                        \
  F(Job_no, text)                                                      \
  F(Job_task_no, text)                                                 \
  F(Job_purchase, boolean)                                             \
  F(Variant_code, text)                                                \
  F(Qty_per_unit_of_measure, number)                                   \
  F(Unit_of_measure_code, text)                                        \
  F(Derived_from_blanket_order, boolean)                               \
  F(Originally_ordered_no, text)                                       \
  F(Originally_ordered_var_code, text)                                 \
  F(Out_of_stock_substitution, boolean)                                \
  F(Item_category_code, text)                                          \
  F(Nonstock, boolean)                                                 \
  F(Purchasing_code, text)                                             \
  F(Item_reference_no, text)                                           \
  F(Completely_invoiced, boolean)                                      \
  F(Last_invoice_date, date_only)                                      \
  F(Applied_entry_to_adjust, boolean)                                  \
  F(Cost_amount_expected, number)                                      \
  F(Cost_amount_actual, number)                                        \
  F(Cost_amount_non_invtbl, number)                                    \
  F(Cost_amount_expected_acy, number)                                  \
  F(Cost_amount_actual_acy, number)                                    \
  F(Cost_amount_non_invtbl_acy, number)                                \
  F(Purchase_amount_expected, number)                                  \
  F(Purchase_amount_actual, number)                                    \
  F(Sales_amount_expected, number)                                     \
  F(Sales_amount_actual, number)                                       \
  F(Correction, boolean)                                               \
  F(Shipped_qty_not_returned, number)                                  \
  F(Item_ledger_entry_quantity, number)                                \
  F(Remaining_qty_by_date, number)                                     \
  F(Date_filter, date_only)                                            \
  F(Prod_order_comp_line_no, integer)                                  \
  F(Sust_account_no, text)                                             \
  F(Sust_account_name, text)                                           \
  F(Sust_account_category, text)                                       \
  F(Sust_account_subcategory, text)                                    \
  F(Epr_fee_per_unit, number)                                          \
  F(Total_epr_fee, number)                                             \
  F(Epr_reported, boolean)                                             \
  F(Serial_no, text)                                                   \
  F(Lot_no, text)                                                      \
  F(Warranty_date, date_only)                                          \
  F(Expiration_date, date_only)                                        \
  F(Item_tracking, text)                                               \
  F(Package_no, text)                                                  \
  F(Return_reason_code, text)                                          \
  F(Item_description, text)

namespace bc2pg {
// Expands the list, K entry included, inside bc2pg. Whatever BC2PG_DECLARE_TABLE supplies as K
// decides how Area and its "area_1" string are declared. Moving a field between F and K here
// changes how that field is handled wherever this list is expanded.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_LEDGER_ENTRY)
}  // namespace bc2pg
