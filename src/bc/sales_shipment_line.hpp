// The sales_shipment_line table (BC table 111): its record Sales_shipment_line and its copier, staged in
// q.bc_sales_shipment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALES_SHIPMENT_LINE(TABLE, F, K)                          \
  TABLE(Sales_shipment_line, sales_shipment_line, 111, "sales_shipment_line") \
  F(Sell_to_customer_no, Text)                                                \
  F(Document_no, Text)                                                        \
  F(Line_no, Integer)                                                         \
  F(Type, Text)                                                               \
  F(No, Text)                                                                 \
  F(Location_code, Text)                                                      \
  F(Posting_group, Text)                                                      \
  F(Shipment_date, Date_only)                                                 \
  F(Description, Text)                                                        \
  F(Description_2, Text)                                                      \
  F(Unit_of_measure, Text)                                                    \
  F(Quantity, Number)                                                         \
  F(Unit_price, Number)                                                       \
  F(Unit_cost_lcy, Number)                                                    \
  F(Vat_percent, Number)                                                      \
  F(Line_discount_percent, Number)                                            \
  F(Allow_invoice_disc, Boolean)                                              \
  F(Gross_weight, Number)                                                     \
  F(Net_weight, Number)                                                       \
  F(Units_per_parcel, Number)                                                 \
  F(Unit_volume, Number)                                                      \
  F(Appl_to_item_entry, Integer)                                              \
  F(Item_shpt_entry_no, Integer)                                              \
  F(Shortcut_dimension_1_code, Text)                                          \
  F(Shortcut_dimension_2_code, Text)                                          \
  F(Customer_price_group, Text)                                               \
  F(Job_no, Text)                                                             \
  F(Work_type_code, Text)                                                     \
  F(Qty_shipped_not_invoiced, Number)                                         \
  F(Quantity_invoiced, Number)                                                \
  F(Order_no, Text)                                                           \
  F(Order_line_no, Integer)                                                   \
  F(Bill_to_customer_no, Text)                                                \
  F(Purchase_order_no, Text)                                                  \
  F(Purch_order_line_no, Integer)                                             \
  F(Drop_shipment, Boolean)                                                   \
  F(Gen_bus_posting_group, Text)                                              \
  F(Gen_prod_posting_group, Text)                                             \
  F(Vat_calculation_type, Text)                                               \
  F(Transaction_type, Text)                                                   \
  F(Transport_method, Text)                                                   \
  F(Attached_to_line_no, Integer)                                             \
  F(Exit_point, Text)                                                         \
  K(Area, Text, "area_1")                                                     \
  F(Transaction_specification, Text)                                          \
  F(Tax_area_code, Text)                                                      \
  F(Tax_liable, Boolean)                                                      \
  F(Tax_group_code, Text)                                                     \
  F(Vat_bus_posting_group, Text)                                              \
  F(Vat_prod_posting_group, Text)                                             \
  F(Currency_code, Text)                                                      \
  F(Blanket_order_no, Text)                                                   \
  F(Blanket_order_line_no, Integer)                                           \
  F(Vat_base_amount, Number)                                                  \
  F(Unit_cost, Number)                                                        \
  F(Ic_partner_ref_type, Text)                                                \
  F(Ic_partner_reference, Text)                                               \
  F(Posting_date, Date_only)                                                  \
  F(Ic_item_reference_no, Text)                                               \
  F(Dimension_set_id, Integer)                                                \
  F(Authorized_for_credit_card, Boolean)                                      \
  F(Job_task_no, Text)                                                        \
  F(Job_contract_entry_no, Integer)                                           \
  F(Variant_code, Text)                                                       \
  F(Bin_code, Text)                                                           \
  F(Qty_per_unit_of_measure, Number)                                          \
  F(Unit_of_measure_code, Text)                                               \
  F(Quantity_base, Number)                                                    \
  F(Qty_invoiced_base, Number)                                                \
  F(Fa_posting_date, Date_only)                                               \
  F(Depreciation_book_code, Text)                                             \
  F(Depr_until_fa_posting_date, Boolean)                                      \
  F(Duplicate_in_depreciation_book, Text)                                     \
  F(Use_duplication_list, Boolean)                                            \
  F(Responsibility_center, Text)                                              \
  F(Item_category_code, Text)                                                 \
  F(Nonstock, Boolean)                                                        \
  F(Purchasing_code, Text)                                                    \
  F(Item_reference_no, Text)                                                  \
  F(Item_reference_unit_of_measure, Text)                                     \
  F(Item_reference_type, Text)                                                \
  F(Item_reference_type_no, Text)                                             \
  F(Requested_delivery_date, Date_only)                                       \
  F(Promised_delivery_date, Date_only)                                        \
  F(Shipping_time, Text)                                                      \
  F(Outbound_whse_handling_time, Text)                                        \
  F(Planned_delivery_date, Date_only)                                         \
  F(Planned_shipment_date, Date_only)                                         \
  F(Appl_from_item_entry, Integer)                                            \
  F(Item_charge_base_amount, Number)                                          \
  F(Correction, Boolean)                                                      \
  F(Sust_account_no, Text)                                                    \
  F(Sust_account_name, Text)                                                  \
  F(Sust_account_category, Text)                                              \
  F(Sust_account_subcategory, Text)                                           \
  F(Co2e_per_unit, Number)                                                    \
  F(Total_co2e, Number)                                                       \
  F(Epr_fee_per_unit, Number)                                                 \
  F(Total_epr_fee, Number)                                                    \
  F(Return_reason_code, Text)                                                 \
  F(Price_calculation_method, Text)                                           \
  F(Allow_line_disc, Boolean)                                                 \
  F(Customer_disc_group, Text)                                                \
  F(Document_id, Text)                                                        \
  F(Package_tracking_no, Text)                                                \
  F(Custom_transit_number, Text)                                              \
  F(Sat_customs_document_type, Text)                                          \
  F(Shpfy_order_line_id, Integer)                                             \
  F(Shpfy_order_no, Text)                                                     \
  F(Vytlumno_of_pallets, Number)                                              \
  F(Vytlumtotal_no_of_pallets, Number)                                        \
  F(Bssi_allocation_template_id, Text)                                        \
  F(Bssi_ic_partner_dim, Text)                                                \
  F(Bssi_icpartner_code, Text)                                                \
  F(Bssi_mementity_accessible, Boolean)                                       \
  F(Bssi_memdim1_filter, Text)                                                \
  F(Bssi_memdim2_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_SHIPMENT_LINE)
}  // namespace bc2pg
