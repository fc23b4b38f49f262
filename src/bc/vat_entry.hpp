// The vat_entry table (BC table 254): its record Vat_entry and its copier, staged in
// q.bc_vat_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VAT_ENTRY(TABLE, F, K)      \
  TABLE(Vat_entry, vat_entry, 254, "vat_entry") \
  F(Entry_no, Integer)                          \
  F(Gen_bus_posting_group, Text)                \
  F(Gen_prod_posting_group, Text)               \
  F(Posting_date, Date_only)                    \
  F(Document_no, Text)                          \
  F(Document_type, Text)                        \
  F(Type, Text)                                 \
  F(Base, Number)                               \
  F(Amount, Number)                             \
  F(Vat_calculation_type, Text)                 \
  F(Bill_to_pay_to_no, Text)                    \
  F(Eu_3_party_trade, Boolean)                  \
  F(User_id, Text)                              \
  F(Source_code, Text)                          \
  F(Reason_code, Text)                          \
  F(Closed_by_entry_no, Integer)                \
  F(Closed, Boolean)                            \
  F(Country_region_code, Text)                  \
  F(Internal_ref_no, Text)                      \
  F(Transaction_no, Integer)                    \
  F(Unrealized_amount, Number)                  \
  F(Unrealized_base, Number)                    \
  F(Remaining_unrealized_amount, Number)        \
  F(Remaining_unrealized_base, Number)          \
  F(External_document_no, Text)                 \
  F(No_series, Text)                            \
  F(Tax_area_code, Text)                        \
  F(Tax_liable, Boolean)                        \
  F(Tax_group_code, Text)                       \
  F(Use_tax, Boolean)                           \
  F(Tax_jurisdiction_code, Text)                \
  F(Tax_group_used, Text)                       \
  F(Tax_type, Text)                             \
  F(Tax_on_tax, Boolean)                        \
  F(Sales_tax_connection_no, Integer)           \
  F(Unrealized_vat_entry_no, Integer)           \
  F(Vat_bus_posting_group, Text)                \
  F(Vat_prod_posting_group, Text)               \
  F(Additional_currency_amount, Number)         \
  F(Additional_currency_base, Number)           \
  F(Add_currency_unrealized_amt, Number)        \
  F(Add_currency_unrealized_base, Number)       \
  F(Vat_base_discount_percent, Number)          \
  F(Add_curr_rem_unreal_amount, Number)         \
  F(Add_curr_rem_unreal_base, Number)           \
  F(Vat_difference, Number)                     \
  F(Add_curr_vat_difference, Number)            \
  F(Ship_to_order_address_code, Text)           \
  F(Document_date, Date_only)                   \
  F(Vat_registration_no, Text)                  \
  F(Reversed, Boolean)                          \
  F(Reversed_by_entry_no, Integer)              \
  F(Reversed_entry_no, Integer)                 \
  F(Eu_service, Boolean)                        \
  F(Base_before_pmt_disc, Number)               \
  F(Source_currency_vat_amount, Number)         \
  F(Source_currency_vat_base, Number)           \
  F(Source_currency_code, Text)                 \
  F(Source_currency_factor, Number)             \
  F(Journal_templ_name, Text)                   \
  F(Journal_batch_name, Text)                   \
  F(Realized_amount, Number)                    \
  F(Realized_base, Number)                      \
  F(Add_curr_realized_amount, Number)           \
  F(Add_curr_realized_base, Number)             \
  F(G_l_acc_no, Text)                           \
  F(Vat_reporting_date, Date_only)              \
  F(Non_deductible_vat_percent, Number)         \
  F(Non_deductible_vat_base, Number)            \
  F(Non_deductible_vat_amount, Number)          \
  F(Non_deductible_vat_base_acy, Number)        \
  F(Non_deductible_vat_amount_acy, Number)      \
  F(Non_deductible_vat_diff, Number)            \
  F(Non_deductible_vat_diff_acy, Number)        \
  F(Tax_exemption_no, Text)                     \
  F(Ste_transaction_id, Text)                   \
  F(Gst_hst, Text)                              \
  F(Diot_type_of_operation, Text)               \
  F(Bssi_shortcut_dimension_1_code, Text)       \
  F(Bssi_shortcut_dimension_2_code, Text)       \
  F(Bssi_origin_entity_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VAT_ENTRY)
}  // namespace bc2pg
