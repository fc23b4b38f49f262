// The vat_posting_setup table (BC table 325): its record Vat_posting_setup and its copier, staged in
// q.bc_vat_posting_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Column list for BC table 325, turned into code only when a caller passes its own TABLE, F and K
// macros; this list never calls K. Account fields such as Sales_vat_account and
// Reverse_chrg_vat_acc are text. Vat_percent, Non_deductible_vat_percent and Diot_wht_percent are
// number. Names are no guide to the tag: Allow_non_deductible_vat and Cfdi_subject_to_tax are
// text. Adjust_for_payment_discount, Eu_service, Blocked, Certificate_of_supply_required,
// Cfdi_vat_exemption and Cfdi_non_taxable are boolean.
#define BC2PG_TABLE_VAT_POSTING_SETUP(TABLE, F, K)                      \
  TABLE(Vat_posting_setup, vat_posting_setup, 325, "vat_posting_setup") \
  F(Vat_bus_posting_group, text)                                        \
  F(Vat_prod_posting_group, text)                                       \
  F(Vat_calculation_type, text)                                         \
  F(Vat_percent, number)                                                \
  F(Unrealized_vat_type, text)                                          \
  F(Adjust_for_payment_discount, boolean)                               \
  F(Sales_vat_account, text)                                            \
  F(Sales_vat_unreal_account, text)                                     \
  F(Purchase_vat_account, text)                                         \
  F(Purch_vat_unreal_account, text)                                     \
  F(Reverse_chrg_vat_acc, text)                                         \
  F(Reverse_chrg_vat_unreal_acc, text)                                  \
  F(Vat_identifier, text)                                               \
  F(Eu_service, boolean)                                                \
  F(Vat_clause_code, text)                                              \
  F(Certificate_of_supply_required, boolean)                            \
  F(Tax_category, text)                                                 \
  F(Description, text)                                                  \
  F(Blocked, boolean)                                                   \
  F(Sale_vat_reporting_code, text)                                      \
  F(Purch_vat_reporting_code, text)                                     \
  F(Non_deductible_vat_percent, number)                                 \
  F(Non_ded_sales_vat_account, text)                                    \
  F(Non_ded_purchase_vat_account, text)                                 \
  F(Allow_non_deductible_vat, text)                                     \
  F(Cfdi_vat_exemption, boolean)                                        \
  F(Cfdi_non_taxable, boolean)                                          \
  F(Cfdi_subject_to_tax, text)                                          \
  F(Diot_wht_percent, number)

namespace bc2pg {
// Expanded in bc2pg to pair with the BC2PG_DEFINE_TABLE in vat_posting_setup.cpp, so reordering or
// renaming a field here changes both sides at once.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VAT_POSTING_SETUP)
}  // namespace bc2pg
