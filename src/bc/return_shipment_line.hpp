// The return_shipment_line table (BC table 6651): its record Return_shipment_line and its copier, staged in
// q.bc_return_shipment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RETURN_SHIPMENT_LINE(TABLE, F, K)                             \
  TABLE(Return_shipment_line, return_shipment_line, 6651, "return_shipment_line") \
  F(Buy_from_vendor_no, Text)                                                     \
  F(Document_no, Text)                                                            \
  F(Line_no, Integer)                                                             \
  F(Type, Text)                                                                   \
  F(No, Text)                                                                     \
  F(Location_code, Text)                                                          \
  F(Posting_group, Text)                                                          \
  F(Description, Text)                                                            \
  F(Description_2, Text)                                                          \
  F(Unit_of_measure, Text)                                                        \
  F(Quantity, Number)                                                             \
  F(Direct_unit_cost, Number)                                                     \
  F(Unit_cost_lcy, Number)                                                        \
  F(Vat_percent, Number)                                                          \
  F(Line_discount_percent, Number)                                                \
  F(Unit_price_lcy, Number)                                                       \
  F(Allow_invoice_disc, Boolean)                                                  \
  F(Gross_weight, Number)                                                         \
  F(Net_weight, Number)                                                           \
  F(Units_per_parcel, Number)                                                     \
  F(Unit_volume, Number)                                                          \
  F(Appl_to_item_entry, Integer)                                                  \
  F(Item_shpt_entry_no, Integer)                                                  \
  F(Shortcut_dimension_1_code, Text)                                              \
  F(Shortcut_dimension_2_code, Text)                                              \
  F(Job_no, Text)                                                                 \
  F(Indirect_cost_percent, Number)                                                \
  F(Quantity_invoiced, Number)                                                    \
  F(Pay_to_vendor_no, Text)                                                       \
  F(Vendor_item_no, Text)                                                         \
  F(Gen_bus_posting_group, Text)                                                  \
  F(Gen_prod_posting_group, Text)                                                 \
  F(Vat_calculation_type, Text)                                                   \
  F(Transaction_type, Text)                                                       \
  F(Transport_method, Text)                                                       \
  F(Attached_to_line_no, Integer)                                                 \
  F(Entry_point, Text)                                                            \
  K(Area, Text, "area_1")                                                         \
  F(Transaction_specification, Text)                                              \
  F(Tax_area_code, Text)                                                          \
  F(Tax_liable, Boolean)                                                          \
  F(Tax_group_code, Text)                                                         \
  F(Use_tax, Boolean)                                                             \
  F(Vat_bus_posting_group, Text)                                                  \
  F(Vat_prod_posting_group, Text)                                                 \
  F(Currency_code, Text)                                                          \
  F(Blanket_order_no, Text)                                                       \
  F(Blanket_order_line_no, Integer)                                               \
  F(Vat_base_amount, Number)                                                      \
  F(Unit_cost, Number)                                                            \
  F(Posting_date, Date_only)                                                      \
  F(Ic_item_reference_no, Text)                                                   \
  F(Dimension_set_id, Integer)                                                    \
  F(Job_task_no, Text)                                                            \
  F(Job_planning_line_no, Integer)                                                \
  F(Prod_order_no, Text)                                                          \
  F(Variant_code, Text)                                                           \
  F(Bin_code, Text)                                                               \
  F(Qty_per_unit_of_measure, Number)                                              \
  F(Unit_of_measure_code, Text)                                                   \
  F(Quantity_base, Number)                                                        \
  F(Qty_invoiced_base, Number)                                                    \
  F(Fa_posting_date, Date_only)                                                   \
  F(Fa_posting_type, Text)                                                        \
  F(Depreciation_book_code, Text)                                                 \
  F(Salvage_value, Number)                                                        \
  F(Depr_until_fa_posting_date, Boolean)                                          \
  F(Depr_acquisition_cost, Boolean)                                               \
  F(Maintenance_code, Text)                                                       \
  F(Insurance_no, Text)                                                           \
  F(Budgeted_fa_no, Text)                                                         \
  F(Duplicate_in_depreciation_book, Text)                                         \
  F(Use_duplication_list, Boolean)                                                \
  F(Responsibility_center, Text)                                                  \
  F(Item_category_code, Text)                                                     \
  F(Nonstock, Boolean)                                                            \
  F(Purchasing_code, Text)                                                        \
  F(Item_reference_no, Text)                                                      \
  F(Item_reference_unit_of_measure, Text)                                         \
  F(Item_reference_type, Text)                                                    \
  F(Item_reference_type_no, Text)                                                 \
  F(Return_qty_shipped_not_invd, Number)                                          \
  F(Item_charge_base_amount, Number)                                              \
  F(Correction, Boolean)                                                          \
  F(Sust_account_no, Text)                                                        \
  F(Sust_account_name, Text)                                                      \
  F(Sust_account_category, Text)                                                  \
  F(Sust_account_subcategory, Text)                                               \
  F(Emission_co2_per_unit, Number)                                                \
  F(Emission_ch4_per_unit, Number)                                                \
  F(Emission_n2_o_per_unit, Number)                                               \
  F(Emission_co2, Number)                                                         \
  F(Emission_ch4, Number)                                                         \
  F(Emission_n2_o, Number)                                                        \
  F(Energy_source_code, Text)                                                     \
  F(Renewable_energy, Boolean)                                                    \
  F(Energy_consumption_per_unit, Number)                                          \
  F(Energy_consumption, Number)                                                   \
  F(Source_of_emission_data, Text)                                                \
  F(Emission_verified, Boolean)                                                   \
  F(Cbam_compliance, Boolean)                                                     \
  F(Emission_cost_per_unit, Number)                                               \
  F(Total_emission_cost, Number)                                                  \
  F(Return_order_no, Text)                                                        \
  F(Return_order_line_no, Integer)                                                \
  F(Return_reason_code, Text)                                                     \
  F(Price_calculation_method, Text)                                               \
  F(Buy_from_vendor_name, Text)                                                   \
  F(Bssi_mementity_accessible, Boolean)                                           \
  F(Bssi_memdim1_filter, Text)                                                    \
  F(Bssi_memdim2_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RETURN_SHIPMENT_LINE)
}  // namespace bc2pg
