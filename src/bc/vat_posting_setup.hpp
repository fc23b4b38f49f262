// The vat_posting_setup table (BC table 325): its record Vat_posting_setup and its copier, staged in
// q.bc_vat_posting_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VAT_POSTING_SETUP(TABLE, F, K)                      \
  TABLE(Vat_posting_setup, vat_posting_setup, 325, "vat_posting_setup") \
  F(Vat_bus_posting_group, Text)                                        \
  F(Vat_prod_posting_group, Text)                                       \
  F(Vat_calculation_type, Text)                                         \
  F(Vat_percent, Number)                                                \
  F(Unrealized_vat_type, Text)                                          \
  F(Adjust_for_payment_discount, Boolean)                               \
  F(Sales_vat_account, Text)                                            \
  F(Sales_vat_unreal_account, Text)                                     \
  F(Purchase_vat_account, Text)                                         \
  F(Purch_vat_unreal_account, Text)                                     \
  F(Reverse_chrg_vat_acc, Text)                                         \
  F(Reverse_chrg_vat_unreal_acc, Text)                                  \
  F(Vat_identifier, Text)                                               \
  F(Eu_service, Boolean)                                                \
  F(Vat_clause_code, Text)                                              \
  F(Certificate_of_supply_required, Boolean)                            \
  F(Tax_category, Text)                                                 \
  F(Description, Text)                                                  \
  F(Blocked, Boolean)                                                   \
  F(Sale_vat_reporting_code, Text)                                      \
  F(Purch_vat_reporting_code, Text)                                     \
  F(Non_deductible_vat_percent, Number)                                 \
  F(Non_ded_sales_vat_account, Text)                                    \
  F(Non_ded_purchase_vat_account, Text)                                 \
  F(Allow_non_deductible_vat, Text)                                     \
  F(Cfdi_vat_exemption, Boolean)                                        \
  F(Cfdi_non_taxable, Boolean)                                          \
  F(Cfdi_subject_to_tax, Text)                                          \
  F(Diot_wht_percent, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VAT_POSTING_SETUP)
}  // namespace bc2pg
