// The return_receipt_line table (BC table 6661): its record Return_receipt_line and its copier, staged in
// q.bc_return_receipt_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The first entry gives the TABLE parameter the record type name, the lowercase identifier, the
// number 6661 and the quoted table name. The 101 entries after it each give a field name and a
// type token to F, except Area, which goes to K along with the extra string "area_1". The list
// does nothing until a caller supplies those three macros. Adding, removing or reordering an entry
// here therefore changes every expansion at once, so the declaration below and the definition in
// return_receipt_line.cpp always see the same fields.
#define BC2PG_TABLE_RETURN_RECEIPT_LINE(TABLE, F, K)                           \
  TABLE(Return_receipt_line, return_receipt_line, 6661, "return_receipt_line") \
  F(Sell_to_customer_no, Text)                                                 \
  F(Document_no, Text)                                                         \
  F(Line_no, Integer)                                                          \
  F(Type, Text)                                                                \
  F(No, Text)                                                                  \
  F(Location_code, Text)                                                       \
  F(Posting_group, Text)                                                       \
  F(Shipment_date, Date_only)                                                  \
  F(Description, Text)                                                         \
  F(Description_2, Text)                                                       \
  F(Unit_of_measure, Text)                                                     \
  F(Quantity, Number)                                                          \
  F(Unit_price, Number)                                                        \
  F(Unit_cost_lcy, Number)                                                     \
  F(Vat_percent, Number)                                                       \
  F(Line_discount_percent, Number)                                             \
  F(Allow_invoice_disc, Boolean)                                               \
  F(Gross_weight, Number)                                                      \
  F(Net_weight, Number)                                                        \
  F(Units_per_parcel, Number)                                                  \
  F(Unit_volume, Number)                                                       \
  F(Appl_to_item_entry, Integer)                                               \
  F(Item_rcpt_entry_no, Integer)                                               \
  F(Shortcut_dimension_1_code, Text)                                           \
  F(Shortcut_dimension_2_code, Text)                                           \
  F(Customer_price_group, Text)                                                \
  F(Job_no, Text)                                                              \
  F(Work_type_code, Text)                                                      \
  F(Quantity_invoiced, Number)                                                 \
  F(Bill_to_customer_no, Text)                                                 \
  F(Gen_bus_posting_group, Text)                                               \
  F(Gen_prod_posting_group, Text)                                              \
  F(Vat_calculation_type, Text)                                                \
  F(Transaction_type, Text)                                                    \
  F(Transport_method, Text)                                                    \
  F(Attached_to_line_no, Integer)                                              \
  F(Exit_point, Text)                                                          \
  K(Area, Text, "area_1")                                                      \
  F(Transaction_specification, Text)                                           \
  F(Tax_area_code, Text)                                                       \
  F(Tax_liable, Boolean)                                                       \
  F(Tax_group_code, Text)                                                      \
  F(Vat_bus_posting_group, Text)                                               \
  F(Vat_prod_posting_group, Text)                                              \
  F(Currency_code, Text)                                                       \
  F(Blanket_order_no, Text)                                                    \
  F(Blanket_order_line_no, Integer)                                            \
  F(Vat_base_amount, Number)                                                   \
  F(Unit_cost, Number)                                                         \
  F(Posting_date, Date_only)                                                   \
  F(Ic_item_reference_no, Text)                                                \
  F(Dimension_set_id, Integer)                                                 \
  F(Job_task_no, Text)                                                         \
  F(Job_contract_entry_no, Integer)                                            \
  F(Variant_code, Text)                                                        \
  F(Bin_code, Text)                                                            \
  F(Qty_per_unit_of_measure, Number)                                           \
  F(Unit_of_measure_code, Text)                                                \
  F(Quantity_base, Number)                                                     \
  F(Qty_invoiced_base, Number)                                                 \
  F(Fa_posting_date, Date_only)                                                \
  F(Depreciation_book_code, Text)                                              \
  F(Depr_until_fa_posting_date, Boolean)                                       \
  F(Duplicate_in_depreciation_book, Text)                                      \
  F(Use_duplication_list, Boolean)                                             \
  F(Responsibility_center, Text)                                               \
  F(Item_category_code, Text)                                                  \
  F(Nonstock, Boolean)                                                         \
  F(Purchasing_code, Text)                                                     \
  F(Item_reference_no, Text)                                                   \
  F(Item_reference_unit_of_measure, Text)                                      \
  F(Item_reference_type, Text)                                                 \
  F(Item_reference_type_no, Text)                                              \
  F(Return_qty_rcd_not_invd, Number)                                           \
  F(Appl_from_item_entry, Integer)                                             \
  F(Item_charge_base_amount, Number)                                           \
  F(Correction, Boolean)                                                       \
  F(Sust_account_no, Text)                                                     \
  F(Sust_account_name, Text)                                                   \
  F(Sust_account_category, Text)                                               \
  F(Sust_account_subcategory, Text)                                            \
  F(Co2e_per_unit, Number)                                                     \
  F(Total_co2e, Number)                                                        \
  F(Epr_fee_per_unit, Number)                                                  \
  F(Total_epr_fee, Number)                                                     \
  F(Return_order_no, Text)                                                     \
  F(Return_order_line_no, Integer)                                             \
  F(Return_reason_code, Text)                                                  \
  F(Price_calculation_method, Text)                                            \
  F(Allow_line_disc, Boolean)                                                  \
  F(Customer_disc_group, Text)                                                 \
  F(Sell_to_customer_name, Text)                                               \
  F(Package_tracking_no, Text)                                                 \
  F(Shpfy_refund_id, Integer)                                                  \
  F(Shpfy_refund_line_id, Integer)                                             \
  F(Bssi_allocation_template_id, Text)                                         \
  F(Bssi_ic_partner_dim, Text)                                                 \
  F(Bssi_icpartner_code, Text)                                                 \
  F(Bssi_mementity_accessible, Boolean)                                        \
  F(Bssi_memdim1_filter, Text)                                                 \
  F(Bssi_memdim2_filter, Text)

namespace bc2pg {
// The list macro is passed by name without an argument list, so the preprocessor does not expand
// it at this point. BC2PG_DECLARE_TABLE receives it as a parameter and calls it with its own
// TABLE, F and K. Every line of the list except the last must end in a backslash, because a
// missing one ends the macro early and leaves the remaining entries as stray code. To append a
// field, first add a backslash to the current final Bssi_memdim2_filter line. Expanding inside
// namespace bc2pg puts whatever the declaration produces into that namespace.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RETURN_RECEIPT_LINE)
}  // namespace bc2pg
