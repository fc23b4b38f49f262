// The return_shipment_line table (BC table 6651): its record Return_shipment_line and its copier, staged in
// q.bc_return_shipment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The leading TABLE entry carries the record type Return_shipment_line, its lowercase identifier,
// the number 6651 and the quoted name. It is followed by 111 entries, each a field name with a
// type token, all sent to F except Area. Area is sent to K with the string "area_1" as a third
// argument, so any expansion that supplies K decides how that string is used. The whole table is
// described only by this list, so a field edited here reaches the record, the copier and every
// other expansion together without being repeated anywhere else.
#define BC2PG_TABLE_RETURN_SHIPMENT_LINE(TABLE, F, K)                             \
  TABLE(Return_shipment_line, return_shipment_line, 6651, "return_shipment_line") \
  F(Buy_from_vendor_no, text)                                                     \
  F(Document_no, text)                                                            \
  F(Line_no, integer)                                                             \
  F(Type, text)                                                                   \
  F(No, text)                                                                     \
  F(Location_code, text)                                                          \
  F(Posting_group, text)                                                          \
  F(Description, text)                                                            \
  F(Description_2, text)                                                          \
  F(Unit_of_measure, text)                                                        \
  F(Quantity, number)                                                             \
  F(Direct_unit_cost, number)                                                     \
  F(Unit_cost_lcy, number)                                                        \
  F(Vat_percent, number)                                                          \
  F(Line_discount_percent, number)                                                \
  F(Unit_price_lcy, number)                                                       \
  F(Allow_invoice_disc, boolean)                                                  \
  F(Gross_weight, number)                                                         \
  F(Net_weight, number)                                                           \
  F(Units_per_parcel, number)                                                     \
  F(Unit_volume, number)                                                          \
  F(Appl_to_item_entry, integer)                                                  \
  F(Item_shpt_entry_no, integer)                                                  \
  F(Shortcut_dimension_1_code, text)                                              \
  F(Shortcut_dimension_2_code, text)                                              \
  F(Job_no, text)                                                                 \
  F(Indirect_cost_percent, number)                                                \
  F(Quantity_invoiced, number)                                                    \
  F(Pay_to_vendor_no, text)                                                       \
  F(Vendor_item_no, text)                                                         \
  F(Gen_bus_posting_group, text)                                                  \
  F(Gen_prod_posting_group, text)                                                 \
  F(Vat_calculation_type, text)                                                   \
  F(Transaction_type, text)                                                       \
  F(Transport_method, text)                                                       \
  F(Attached_to_line_no, integer)                                                 \
  F(Entry_point, text)                                                            \
  K(Area, text, "area_1")                                                         \
  F(Transaction_specification, text)                                              \
  F(Tax_area_code, text)                                                          \
  F(Tax_liable, boolean)                                                          \
  F(Tax_group_code, text)                                                         \
  F(Use_tax, boolean)                                                             \
  F(Vat_bus_posting_group, text)                                                  \
  F(Vat_prod_posting_group, text)                                                 \
  F(Currency_code, text)                                                          \
  F(Blanket_order_no, text)                                                       \
  F(Blanket_order_line_no, integer)                                               \
  F(Vat_base_amount, number)                                                      \
  F(Unit_cost, number)                                                            \
  F(Posting_date, date_only)                                                      \
  F(Ic_item_reference_no, text)                                                   \
  F(Dimension_set_id, integer)                                                    \
  F(Job_task_no, text)                                                            \
  F(Job_planning_line_no, integer)                                                \
  F(Prod_order_no, text)                                                          \
  F(Variant_code, text)                                                           \
  F(Bin_code, text)                                                               \
  F(Qty_per_unit_of_measure, number)                                              \
  F(Unit_of_measure_code, text)                                                   \
  F(Quantity_base, number)                                                        \
  F(Qty_invoiced_base, number)                                                    \
  F(Fa_posting_date, date_only)                                                   \
  F(Fa_posting_type, text)                                                        \
  F(Depreciation_book_code, text)                                                 \
  F(Salvage_value, number)                                                        \
  F(Depr_until_fa_posting_date, boolean)                                          \
  F(Depr_acquisition_cost, boolean)                                               \
  F(Maintenance_code, text)                                                       \
  F(Insurance_no, text)                                                           \
  F(Budgeted_fa_no, text)                                                         \
  F(Duplicate_in_depreciation_book, text)                                         \
  F(Use_duplication_list, boolean)                                                \
  F(Responsibility_center, text)                                                  \
  F(Item_category_code, text)                                                     \
  F(Nonstock, boolean)                                                            \
  F(Purchasing_code, text)                                                        \
  F(Item_reference_no, text)                                                      \
  F(Item_reference_unit_of_measure, text)                                         \
  F(Item_reference_type, text)                                                    \
  F(Item_reference_type_no, text)                                                 \
  F(Return_qty_shipped_not_invd, number)                                          \
  F(Item_charge_base_amount, number)                                              \
  F(Correction, boolean)                                                          \
  F(Sust_account_no, text)                                                        \
  F(Sust_account_name, text)                                                      \
  F(Sust_account_category, text)                                                  \
  F(Sust_account_subcategory, text)                                               \
  F(Emission_co2_per_unit, number)                                                \
  F(Emission_ch4_per_unit, number)                                                \
  F(Emission_n2_o_per_unit, number)                                               \
  F(Emission_co2, number)                                                         \
  F(Emission_ch4, number)                                                         \
  F(Emission_n2_o, number)                                                        \
  F(Energy_source_code, text)                                                     \
  F(Renewable_energy, boolean)                                                    \
  F(Energy_consumption_per_unit, number)                                          \
  F(Energy_consumption, number)                                                   \
  F(Source_of_emission_data, text)                                                \
  F(Emission_verified, boolean)                                                   \
  F(Cbam_compliance, boolean)                                                     \
  F(Emission_cost_per_unit, number)                                               \
  F(Total_emission_cost, number)                                                  \
  F(Return_order_no, text)                                                        \
  F(Return_order_line_no, integer)                                                \
  F(Return_reason_code, text)                                                     \
  F(Price_calculation_method, text)                                               \
  F(Buy_from_vendor_name, text)                                                   \
  F(Bssi_mementity_accessible, boolean)                                           \
  F(Bssi_memdim1_filter, text)                                                    \
  F(Bssi_memdim2_filter, text)

namespace bc2pg {
// Handing over BC2PG_TABLE_RETURN_SHIPMENT_LINE without parentheses keeps it unexpanded, so
// BC2PG_DECLARE_TABLE can apply it to whatever TABLE, F and K it chooses. The list is one logical
// line joined by trailing backslashes. A new field placed after Bssi_memdim2_filter needs a
// backslash added to that line, or the new entry falls outside the macro. The expansion sits
// inside namespace bc2pg, so the names it declares belong to that namespace.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RETURN_SHIPMENT_LINE)
}  // namespace bc2pg
