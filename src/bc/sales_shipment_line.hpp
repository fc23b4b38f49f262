// The sales_shipment_line table (BC table 111): its record Sales_shipment_line and its copier, staged in
// q.bc_sales_shipment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// X-macro holding the shipment line table's only field list: TABLE gives the record type
// Sales_shipment_line, its lowercase name, BC table number 111 and the quoted name, and the
// entries expand in the order written. Every entry is F(field, type) except Area, written as
// K(Area, text, "area_1"). K's extra third argument supplies a name spelled differently from the
// lowercased field, which F cannot express. Line_no and line-number fields such as Order_line_no
// and Attached_to_line_no are integer, and quantities, prices and weights are number.
// Shipment_date, Posting_date and the delivery dates are date_only, and no date_time field
// appears.
#define BC2PG_TABLE_SALES_SHIPMENT_LINE(TABLE, F, K)                          \
  TABLE(Sales_shipment_line, sales_shipment_line, 111, "sales_shipment_line") \
  F(Sell_to_customer_no, text)                                                \
  F(Document_no, text)                                                        \
  F(Line_no, integer)                                                         \
  F(Type, text)                                                               \
  F(No, text)                                                                 \
  F(Location_code, text)                                                      \
  F(Posting_group, text)                                                      \
  F(Shipment_date, date_only)                                                 \
  F(Description, text)                                                        \
  F(Description_2, text)                                                      \
  F(Unit_of_measure, text)                                                    \
  F(Quantity, number)                                                         \
  F(Unit_price, number)                                                       \
  F(Unit_cost_lcy, number)                                                    \
  F(Vat_percent, number)                                                      \
  F(Line_discount_percent, number)                                            \
  F(Allow_invoice_disc, boolean)                                              \
  F(Gross_weight, number)                                                     \
  F(Net_weight, number)                                                       \
  F(Units_per_parcel, number)                                                 \
  F(Unit_volume, number)                                                      \
  F(Appl_to_item_entry, integer)                                              \
  F(Item_shpt_entry_no, integer)                                              \
  F(Shortcut_dimension_1_code, text)                                          \
  F(Shortcut_dimension_2_code, text)                                          \
  F(Customer_price_group, text)                                               \
  F(Job_no, text)                                                             \
  F(Work_type_code, text)                                                     \
  F(Qty_shipped_not_invoiced, number)                                         \
  F(Quantity_invoiced, number)                                                \
  F(Order_no, text)                                                           \
  F(Order_line_no, integer)                                                   \
  F(Bill_to_customer_no, text)                                                \
  F(Purchase_order_no, text)                                                  \
  F(Purch_order_line_no, integer)                                             \
  F(Drop_shipment, boolean)                                                   \
  F(Gen_bus_posting_group, text)                                              \
  F(Gen_prod_posting_group, text)                                             \
  F(Vat_calculation_type, text)                                               \
  F(Transaction_type, text)                                                   \
  F(Transport_method, text)                                                   \
  F(Attached_to_line_no, integer)                                             \
  F(Exit_point, text)                                                         \
  K(Area, text, "area_1")                                                     \
  F(Transaction_specification, text)                                          \
  F(Tax_area_code, text)                                                      \
  F(Tax_liable, boolean)                                                      \
  F(Tax_group_code, text)                                                     \
  F(Vat_bus_posting_group, text)                                              \
  F(Vat_prod_posting_group, text)                                             \
  F(Currency_code, text)                                                      \
  F(Blanket_order_no, text)                                                   \
  F(Blanket_order_line_no, integer)                                           \
  F(Vat_base_amount, number)                                                  \
  F(Unit_cost, number)                                                        \
  F(Ic_partner_ref_type, text)                                                \
  F(Ic_partner_reference, text)                                               \
  F(Posting_date, date_only)                                                  \
  F(Ic_item_reference_no, text)                                               \
  F(Dimension_set_id, integer)                                                \
  F(Authorized_for_credit_card, boolean)                                      \
  F(Job_task_no, text)                                                        \
  F(Job_contract_entry_no, integer)                                           \
  F(Variant_code, text)                                                       \
  F(Bin_code, text)                                                           \
  F(Qty_per_unit_of_measure, number)                                          \
  F(Unit_of_measure_code, text)                                               \
  F(Quantity_base, number)                                                    \
  F(Qty_invoiced_base, number)                                                \
  F(Fa_posting_date, date_only)                                               \
  F(Depreciation_book_code, text)                                             \
  F(Depr_until_fa_posting_date, boolean)                                      \
  F(Duplicate_in_depreciation_book, text)                                     \
  F(Use_duplication_list, boolean)                                            \
  F(Responsibility_center, text)                                              \
  F(Item_category_code, text)                                                 \
  F(Nonstock, boolean)                                                        \
  F(Purchasing_code, text)                                                    \
  F(Item_reference_no, text)                                                  \
  F(Item_reference_unit_of_measure, text)                                     \
  F(Item_reference_type, text)                                                \
  F(Item_reference_type_no, text)                                             \
  F(Requested_delivery_date, date_only)                                       \
  F(Promised_delivery_date, date_only)                                        \
  F(Shipping_time, text)                                                      \
  F(Outbound_whse_handling_time, text)                                        \
  F(Planned_delivery_date, date_only)                                         \
  F(Planned_shipment_date, date_only)                                         \
  F(Appl_from_item_entry, integer)                                            \
  F(Item_charge_base_amount, number)                                          \
  F(Correction, boolean)                                                      \
  F(Sust_account_no, text)                                                    \
  F(Sust_account_name, text)                                                  \
  F(Sust_account_category, text)                                              \
  F(Sust_account_subcategory, text)                                           \
  F(Co2e_per_unit, number)                                                    \
  F(Total_co2e, number)                                                       \
  F(Epr_fee_per_unit, number)                                                 \
  F(Total_epr_fee, number)                                                    \
  F(Return_reason_code, text)                                                 \
  F(Price_calculation_method, text)                                           \
  F(Allow_line_disc, boolean)                                                 \
  F(Customer_disc_group, text)                                                \
  F(Document_id, text)                                                        \
  F(Package_tracking_no, text)                                                \
  F(Custom_transit_number, text)                                              \
  F(Sat_customs_document_type, text)                                          \
  F(Shpfy_order_line_id, integer)                                             \
  F(Shpfy_order_no, text)                                                     \
  F(Vytlumno_of_pallets, number)                                              \
  F(Vytlumtotal_no_of_pallets, number)                                        \
  F(Bssi_allocation_template_id, text)                                        \
  F(Bssi_ic_partner_dim, text)                                                \
  F(Bssi_icpartner_code, text)                                                \
  F(Bssi_mementity_accessible, boolean)                                       \
  F(Bssi_memdim1_filter, text)                                                \
  F(Bssi_memdim2_filter, text)

namespace bc2pg {
// Gives the list macro's name to BC2PG_DECLARE_TABLE, which invokes it with its own TABLE, F and
// K. The matching BC2PG_DEFINE_TABLE expansion uses the same list, so adding, removing or retyping
// an entry above changes both consistently. Each entry except the last, Bssi_memdim2_filter, ends
// in a backslash. A field appended after it needs that line to gain one, or the preprocessor ends
// the macro before the new entry.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_SHIPMENT_LINE)
}  // namespace bc2pg
