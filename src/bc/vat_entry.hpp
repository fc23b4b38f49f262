// The vat_entry table (BC table 254): its record Vat_entry and its copier, staged in
// q.bc_vat_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Column list for BC table 254 that BC2PG_DECLARE_TABLE expands with its own TABLE and F macros; K
// is never used in it. The _no suffix does not fix the type. Entry_no, Closed_by_entry_no,
// Transaction_no, Sales_tax_connection_no, Unrealized_vat_entry_no and the two Reversed_ links are
// integer. Document_no, No_series, Internal_ref_no and G_l_acc_no are text. Base, Amount and the
// unrealized, realized, additional-currency and non-deductible amounts and bases are number.
// Posting_date, Document_date and Vat_reporting_date are date_only.
#define BC2PG_TABLE_VAT_ENTRY(TABLE, F, K)      \
  TABLE(Vat_entry, vat_entry, 254, "vat_entry") \
  F(Entry_no, integer)                          \
  F(Gen_bus_posting_group, text)                \
  F(Gen_prod_posting_group, text)               \
  F(Posting_date, date_only)                    \
  F(Document_no, text)                          \
  F(Document_type, text)                        \
  F(Type, text)                                 \
  F(Base, number)                               \
  F(Amount, number)                             \
  F(Vat_calculation_type, text)                 \
  F(Bill_to_pay_to_no, text)                    \
  F(Eu_3_party_trade, boolean)                  \
  F(User_id, text)                              \
  F(Source_code, text)                          \
  F(Reason_code, text)                          \
  F(Closed_by_entry_no, integer)                \
  F(Closed, boolean)                            \
  F(Country_region_code, text)                  \
  F(Internal_ref_no, text)                      \
  F(Transaction_no, integer)                    \
  F(Unrealized_amount, number)                  \
  F(Unrealized_base, number)                    \
  F(Remaining_unrealized_amount, number)        \
  F(Remaining_unrealized_base, number)          \
  F(External_document_no, text)                 \
  F(No_series, text)                            \
  F(Tax_area_code, text)                        \
  F(Tax_liable, boolean)                        \
  F(Tax_group_code, text)                       \
  F(Use_tax, boolean)                           \
  F(Tax_jurisdiction_code, text)                \
  F(Tax_group_used, text)                       \
  F(Tax_type, text)                             \
  F(Tax_on_tax, boolean)                        \
  F(Sales_tax_connection_no, integer)           \
  F(Unrealized_vat_entry_no, integer)           \
  F(Vat_bus_posting_group, text)                \
  F(Vat_prod_posting_group, text)               \
  F(Additional_currency_amount, number)         \
  F(Additional_currency_base, number)           \
  F(Add_currency_unrealized_amt, number)        \
  F(Add_currency_unrealized_base, number)       \
  F(Vat_base_discount_percent, number)          \
  F(Add_curr_rem_unreal_amount, number)         \
  F(Add_curr_rem_unreal_base, number)           \
  F(Vat_difference, number)                     \
  F(Add_curr_vat_difference, number)            \
  F(Ship_to_order_address_code, text)           \
  F(Document_date, date_only)                   \
  F(Vat_registration_no, text)                  \
  F(Reversed, boolean)                          \
  F(Reversed_by_entry_no, integer)              \
  F(Reversed_entry_no, integer)                 \
  F(Eu_service, boolean)                        \
  F(Base_before_pmt_disc, number)               \
  F(Source_currency_vat_amount, number)         \
  F(Source_currency_vat_base, number)           \
  F(Source_currency_code, text)                 \
  F(Source_currency_factor, number)             \
  F(Journal_templ_name, text)                   \
  F(Journal_batch_name, text)                   \
  F(Realized_amount, number)                    \
  F(Realized_base, number)                      \
  F(Add_curr_realized_amount, number)           \
  F(Add_curr_realized_base, number)             \
  F(G_l_acc_no, text)                           \
  F(Vat_reporting_date, date_only)              \
  F(Non_deductible_vat_percent, number)         \
  F(Non_deductible_vat_base, number)            \
  F(Non_deductible_vat_amount, number)          \
  F(Non_deductible_vat_base_acy, number)        \
  F(Non_deductible_vat_amount_acy, number)      \
  F(Non_deductible_vat_diff, number)            \
  F(Non_deductible_vat_diff_acy, number)        \
  F(Tax_exemption_no, text)                     \
  F(Ste_transaction_id, text)                   \
  F(Gst_hst, text)                              \
  F(Diot_type_of_operation, text)               \
  F(Bssi_shortcut_dimension_1_code, text)       \
  F(Bssi_shortcut_dimension_2_code, text)       \
  F(Bssi_origin_entity_id, text)

namespace bc2pg {
// Expanded inside bc2pg; by the user_1.hpp pattern this yields New_vat_entry_copier and
// Vat_entry_copier there. The snake name vat_entry on the TABLE line is the one the header comment
// ties to the q.bc_vat_entry staging table. Fields reach F in listed order. A field appended after
// Bssi_origin_entity_id requires a backslash on that line first.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VAT_ENTRY)
}  // namespace bc2pg
