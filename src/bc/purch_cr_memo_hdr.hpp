// The purch_cr_memo_hdr table (BC table 124): its record Purch_cr_memo_hdr and its copier, staged in
// q.bc_purch_cr_memo_hdr. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PURCH_CR_MEMO_HDR(TABLE, F, K)                      \
  TABLE(Purch_cr_memo_hdr, purch_cr_memo_hdr, 124, "purch_cr_memo_hdr") \
  F(Buy_from_vendor_no, Text)                                           \
  F(No, Text)                                                           \
  F(Pay_to_vendor_no, Text)                                             \
  F(Pay_to_name, Text)                                                  \
  F(Pay_to_name_2, Text)                                                \
  F(Pay_to_address, Text)                                               \
  F(Pay_to_address_2, Text)                                             \
  F(Pay_to_city, Text)                                                  \
  F(Pay_to_contact, Text)                                               \
  F(Your_reference, Text)                                               \
  F(Ship_to_code, Text)                                                 \
  F(Ship_to_name, Text)                                                 \
  F(Ship_to_name_2, Text)                                               \
  F(Ship_to_address, Text)                                              \
  F(Ship_to_address_2, Text)                                            \
  F(Ship_to_city, Text)                                                 \
  F(Ship_to_contact, Text)                                              \
  F(Posting_date, Date_only)                                            \
  F(Expected_receipt_date, Date_only)                                   \
  F(Posting_description, Text)                                          \
  F(Payment_terms_code, Text)                                           \
  F(Due_date, Date_only)                                                \
  F(Payment_discount_percent, Number)                                   \
  F(Pmt_discount_date, Date_only)                                       \
  F(Shipment_method_code, Text)                                         \
  F(Location_code, Text)                                                \
  F(Shortcut_dimension_1_code, Text)                                    \
  F(Shortcut_dimension_2_code, Text)                                    \
  F(Vendor_posting_group, Text)                                         \
  F(Currency_code, Text)                                                \
  F(Currency_factor, Number)                                            \
  F(Prices_including_vat, Boolean)                                      \
  F(Invoice_disc_code, Text)                                            \
  F(Language_code, Text)                                                \
  F(Format_region, Text)                                                \
  F(Purchaser_code, Text)                                               \
  F(Comment, Boolean)                                                   \
  F(No_printed, Integer)                                                \
  F(On_hold, Text)                                                      \
  F(Applies_to_doc_type, Text)                                          \
  F(Applies_to_doc_no, Text)                                            \
  F(Bal_account_no, Text)                                               \
  F(Amount, Number)                                                     \
  F(Amount_including_vat, Number)                                       \
  F(Vendor_cr_memo_no, Text)                                            \
  F(Vat_registration_no, Text)                                          \
  F(Sell_to_customer_no, Text)                                          \
  F(Reason_code, Text)                                                  \
  F(Gen_bus_posting_group, Text)                                        \
  F(Transaction_type, Text)                                             \
  F(Transport_method, Text)                                             \
  F(Vat_country_region_code, Text)                                      \
  F(Buy_from_vendor_name, Text)                                         \
  F(Buy_from_vendor_name_2, Text)                                       \
  F(Buy_from_address, Text)                                             \
  F(Buy_from_address_2, Text)                                           \
  F(Buy_from_city, Text)                                                \
  F(Buy_from_contact, Text)                                             \
  F(Pay_to_post_code, Text)                                             \
  F(Pay_to_county, Text)                                                \
  F(Pay_to_country_region_code, Text)                                   \
  F(Buy_from_post_code, Text)                                           \
  F(Buy_from_county, Text)                                              \
  F(Buy_from_country_region_code, Text)                                 \
  F(Ship_to_post_code, Text)                                            \
  F(Ship_to_county, Text)                                               \
  F(Ship_to_country_region_code, Text)                                  \
  F(Bal_account_type, Text)                                             \
  F(Order_address_code, Text)                                           \
  F(Entry_point, Text)                                                  \
  F(Correction, Boolean)                                                \
  F(Document_date, Date_only)                                           \
  K(Area, Text, "area_1")                                               \
  F(Transaction_specification, Text)                                    \
  F(Payment_method_code, Text)                                          \
  F(Pre_assigned_no_series, Text)                                       \
  F(No_series, Text)                                                    \
  F(Pre_assigned_no, Text)                                              \
  F(User_id, Text)                                                      \
  F(Source_code, Text)                                                  \
  F(Tax_area_code, Text)                                                \
  F(Tax_liable, Boolean)                                                \
  F(Vat_bus_posting_group, Text)                                        \
  F(Vat_base_discount_percent, Number)                                  \
  F(Prepmt_cr_memo_no_series, Text)                                     \
  F(Prepayment_credit_memo, Boolean)                                    \
  F(Prepayment_order_no, Text)                                          \
  F(Vat_reporting_date, Date_only)                                      \
  F(Ship_to_phone_no, Text)                                             \
  F(Dimension_set_id, Integer)                                          \
  F(Paid, Boolean)                                                      \
  F(Remaining_amount, Number)                                           \
  F(Vendor_ledger_entry_no, Integer)                                    \
  F(Invoice_discount_amount, Number)                                    \
  F(Cancelled, Boolean)                                                 \
  F(Corrective, Boolean)                                                \
  F(Campaign_no, Text)                                                  \
  F(Buy_from_contact_no, Text)                                          \
  F(Pay_to_contact_no, Text)                                            \
  F(Responsibility_center, Text)                                        \
  F(Sustainability_lines_exist, Boolean)                                \
  F(Emission_c02, Number)                                               \
  F(Emission_ch4, Number)                                               \
  F(Emission_n2_o, Number)                                              \
  F(Energy_consumption, Number)                                         \
  F(Return_order_no, Text)                                              \
  F(Return_order_no_series, Text)                                       \
  F(Price_calculation_method, Text)                                     \
  F(Draft_cr_memo_system_id, Text)                                      \
  F(Recurring_billing, Boolean)                                         \
  F(Ship_to_ups_zone, Text)                                             \
  F(Tax_exemption_no, Text)                                             \
  F(Provincial_tax_area_code, Text)                                     \
  F(Ste_transaction_id, Text)                                           \
  F(Irs_1099_code, Text)                                                \
  F(Irs_1099_reporting_period, Text)                                    \
  F(Irs_1099_form_no, Text)                                             \
  F(Irs_1099_form_box_no, Text)                                         \
  F(Fiscal_invoice_number_pac, Text)                                    \
  F(Bssi_allocation_template_id, Text)                                  \
  F(Bssi_icpartner_entity, Text)                                        \
  F(Bssi_icsettlement, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_CR_MEMO_HDR)
}  // namespace bc2pg
