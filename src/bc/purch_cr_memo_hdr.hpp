// The purch_cr_memo_hdr table (BC table 124): its record Purch_cr_memo_hdr and its copier, staged in
// q.bc_purch_cr_memo_hdr. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 124, with 121 F rows and one K row, Area. The K row's third argument,
// "area_1", is a quoted name that differs from the field name. It sits between Document_date and
// Transaction_specification, and moving it changes its place in whatever a consumer generates.
// Type tokens are mostly text. The rest are 11 number, 11 boolean, 6 date_only and 3 integer
// (No_printed, Dimension_set_id and Vendor_ledger_entry_no). Comment is a boolean here, while the
// Comment row in purch_comment_line.hpp is text, so the same name does not imply the same type
// across lists.
#define BC2PG_TABLE_PURCH_CR_MEMO_HDR(TABLE, F, K)                      \
  TABLE(Purch_cr_memo_hdr, purch_cr_memo_hdr, 124, "purch_cr_memo_hdr") \
  F(Buy_from_vendor_no, text)                                           \
  F(No, text)                                                           \
  F(Pay_to_vendor_no, text)                                             \
  F(Pay_to_name, text)                                                  \
  F(Pay_to_name_2, text)                                                \
  F(Pay_to_address, text)                                               \
  F(Pay_to_address_2, text)                                             \
  F(Pay_to_city, text)                                                  \
  F(Pay_to_contact, text)                                               \
  F(Your_reference, text)                                               \
  F(Ship_to_code, text)                                                 \
  F(Ship_to_name, text)                                                 \
  F(Ship_to_name_2, text)                                               \
  F(Ship_to_address, text)                                              \
  F(Ship_to_address_2, text)                                            \
  F(Ship_to_city, text)                                                 \
  F(Ship_to_contact, text)                                              \
  F(Posting_date, date_only)                                            \
  F(Expected_receipt_date, date_only)                                   \
  F(Posting_description, text)                                          \
  F(Payment_terms_code, text)                                           \
  F(Due_date, date_only)                                                \
  F(Payment_discount_percent, number)                                   \
  F(Pmt_discount_date, date_only)                                       \
  F(Shipment_method_code, text)                                         \
  F(Location_code, text)                                                \
  F(Shortcut_dimension_1_code, text)                                    \
  F(Shortcut_dimension_2_code, text)                                    \
  F(Vendor_posting_group, text)                                         \
  F(Currency_code, text)                                                \
  F(Currency_factor, number)                                            \
  F(Prices_including_vat, boolean)                                      \
  F(Invoice_disc_code, text)                                            \
  F(Language_code, text)                                                \
  F(Format_region, text)                                                \
  F(Purchaser_code, text)                                               \
  F(Comment, boolean)                                                   \
  F(No_printed, integer)                                                \
  F(On_hold, text)                                                      \
  F(Applies_to_doc_type, text)                                          \
  F(Applies_to_doc_no, text)                                            \
  F(Bal_account_no, text)                                               \
  F(Amount, number)                                                     \
  F(Amount_including_vat, number)                                       \
  F(Vendor_cr_memo_no, text)                                            \
  F(Vat_registration_no, text)                                          \
  F(Sell_to_customer_no, text)                                          \
  F(Reason_code, text)                                                  \
  F(Gen_bus_posting_group, text)                                        \
  F(Transaction_type, text)                                             \
  F(Transport_method, text)                                             \
  F(Vat_country_region_code, text)                                      \
  F(Buy_from_vendor_name, text)                                         \
  F(Buy_from_vendor_name_2, text)                                       \
  F(Buy_from_address, text)                                             \
  F(Buy_from_address_2, text)                                           \
  F(Buy_from_city, text)                                                \
  F(Buy_from_contact, text)                                             \
  F(Pay_to_post_code, text)                                             \
  F(Pay_to_county, text)                                                \
  F(Pay_to_country_region_code, text)                                   \
  F(Buy_from_post_code, text)                                           \
  F(Buy_from_county, text)                                              \
  F(Buy_from_country_region_code, text)                                 \
  F(Ship_to_post_code, text)                                            \
  F(Ship_to_county, text)                                               \
  F(Ship_to_country_region_code, text)                                  \
  F(Bal_account_type, text)                                             \
  F(Order_address_code, text)                                           \
  F(Entry_point, text)                                                  \
  F(Correction, boolean)                                                \
  F(Document_date, date_only)                                           \
  K(Area, text, "area_1")                                               \
  F(Transaction_specification, text)                                    \
  F(Payment_method_code, text)                                          \
  F(Pre_assigned_no_series, text)                                       \
  F(No_series, text)                                                    \
  F(Pre_assigned_no, text)                                              \
  F(User_id, text)                                                      \
  F(Source_code, text)                                                  \
  F(Tax_area_code, text)                                                \
  F(Tax_liable, boolean)                                                \
  F(Vat_bus_posting_group, text)                                        \
  F(Vat_base_discount_percent, number)                                  \
  F(Prepmt_cr_memo_no_series, text)                                     \
  F(Prepayment_credit_memo, boolean)                                    \
  F(Prepayment_order_no, text)                                          \
  F(Vat_reporting_date, date_only)                                      \
  F(Ship_to_phone_no, text)                                             \
  F(Dimension_set_id, integer)                                          \
  F(Paid, boolean)                                                      \
  F(Remaining_amount, number)                                           \
  F(Vendor_ledger_entry_no, integer)                                    \
  F(Invoice_discount_amount, number)                                    \
  F(Cancelled, boolean)                                                 \
  F(Corrective, boolean)                                                \
  F(Campaign_no, text)                                                  \
  F(Buy_from_contact_no, text)                                          \
  F(Pay_to_contact_no, text)                                            \
  F(Responsibility_center, text)                                        \
  F(Sustainability_lines_exist, boolean)                                \
  F(Emission_c02, number)                                               \
  F(Emission_ch4, number)                                               \
  F(Emission_n2_o, number)                                              \
  F(Energy_consumption, number)                                         \
  F(Return_order_no, text)                                              \
  F(Return_order_no_series, text)                                       \
  F(Price_calculation_method, text)                                     \
  F(Draft_cr_memo_system_id, text)                                      \
  F(Recurring_billing, boolean)                                         \
  F(Ship_to_ups_zone, text)                                             \
  F(Tax_exemption_no, text)                                             \
  F(Provincial_tax_area_code, text)                                     \
  F(Ste_transaction_id, text)                                           \
  F(Irs_1099_code, text)                                                \
  F(Irs_1099_reporting_period, text)                                    \
  F(Irs_1099_form_no, text)                                             \
  F(Irs_1099_form_box_no, text)                                         \
  F(Fiscal_invoice_number_pac, text)                                    \
  F(Bssi_allocation_template_id, text)                                  \
  F(Bssi_icpartner_entity, text)                                        \
  F(Bssi_icsettlement, boolean)

namespace bc2pg {
// Declares the table in bc2pg by handing the whole list macro to BC2PG_DECLARE_TABLE, which binds
// its own TABLE, F and K. purch_cr_memo_hdr.cpp passes the same macro name to BC2PG_DEFINE_TABLE,
// so the Area K row and every F row reach both expansions from this one list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_CR_MEMO_HDR)
}  // namespace bc2pg
