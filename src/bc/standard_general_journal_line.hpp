// The standard_general_journal_line table (BC table 751): its record Standard_general_journal_line and its
// copier, staged in q.bc_standard_general_journal_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_STANDARD_GENERAL_JOURNAL_LINE(TABLE, F, K)                                              \
  TABLE(Standard_general_journal_line, standard_general_journal_line, 751, "standard_general_journal_line") \
  F(Journal_template_name, Text)                                                                            \
  F(Line_no, Integer)                                                                                       \
  F(Account_type, Text)                                                                                     \
  F(Account_no, Text)                                                                                       \
  F(Document_type, Text)                                                                                    \
  F(Description, Text)                                                                                      \
  F(Vat_percent, Number)                                                                                    \
  F(Bal_account_no, Text)                                                                                   \
  F(Currency_code, Text)                                                                                    \
  F(Amount, Number)                                                                                         \
  F(Debit_amount, Number)                                                                                   \
  F(Credit_amount, Number)                                                                                  \
  F(Amount_lcy, Number)                                                                                     \
  F(Balance_lcy, Number)                                                                                    \
  F(Currency_factor, Number)                                                                                \
  F(Sales_purch_lcy, Number)                                                                                \
  F(Profit_lcy, Number)                                                                                     \
  F(Inv_discount_lcy, Number)                                                                               \
  F(Bill_to_pay_to_no, Text)                                                                                \
  F(Posting_group, Text)                                                                                    \
  F(Shortcut_dimension_1_code, Text)                                                                        \
  F(Shortcut_dimension_2_code, Text)                                                                        \
  F(Salespers_purch_code, Text)                                                                             \
  F(Source_code, Text)                                                                                      \
  F(On_hold, Text)                                                                                          \
  F(Applies_to_doc_type, Text)                                                                              \
  F(Payment_discount_percent, Number)                                                                       \
  F(Job_no, Text)                                                                                           \
  F(Quantity, Number)                                                                                       \
  F(Vat_amount, Number)                                                                                     \
  F(Payment_terms_code, Text)                                                                               \
  F(Business_unit_code, Text)                                                                               \
  F(Standard_journal_code, Text)                                                                            \
  F(Reason_code, Text)                                                                                      \
  F(Gen_posting_type, Text)                                                                                 \
  F(Gen_bus_posting_group, Text)                                                                            \
  F(Gen_prod_posting_group, Text)                                                                           \
  F(Vat_calculation_type, Text)                                                                             \
  F(Bal_account_type, Text)                                                                                 \
  F(Bal_gen_posting_type, Text)                                                                             \
  F(Bal_gen_bus_posting_group, Text)                                                                        \
  F(Bal_gen_prod_posting_group, Text)                                                                       \
  F(Bal_vat_calculation_type, Text)                                                                         \
  F(Bal_vat_percent, Number)                                                                                \
  F(Bal_vat_amount, Number)                                                                                 \
  F(Bank_payment_type, Text)                                                                                \
  F(Vat_base_amount, Number)                                                                                \
  F(Bal_vat_base_amount, Number)                                                                            \
  F(Correction, Boolean)                                                                                    \
  F(External_document_no, Text)                                                                             \
  F(Source_type, Text)                                                                                      \
  F(Source_no, Text)                                                                                        \
  F(Posting_no_series, Text)                                                                                \
  F(Tax_area_code, Text)                                                                                    \
  F(Tax_liable, Boolean)                                                                                    \
  F(Tax_group_code, Text)                                                                                   \
  F(Use_tax, Boolean)                                                                                       \
  F(Bal_tax_area_code, Text)                                                                                \
  F(Bal_tax_liable, Boolean)                                                                                \
  F(Bal_tax_group_code, Text)                                                                               \
  F(Bal_use_tax, Boolean)                                                                                   \
  F(Vat_bus_posting_group, Text)                                                                            \
  F(Vat_prod_posting_group, Text)                                                                           \
  F(Bal_vat_bus_posting_group, Text)                                                                        \
  F(Bal_vat_prod_posting_group, Text)                                                                       \
  F(Ship_to_order_address_code, Text)                                                                       \
  F(Vat_difference, Number)                                                                                 \
  F(Bal_vat_difference, Number)                                                                             \
  F(Ic_partner_code, Text)                                                                                  \
  F(Ic_partner_g_l_acc_no, Text)                                                                            \
  F(Sell_to_buy_from_no, Text)                                                                              \
  F(Ic_account_type, Text)                                                                                  \
  F(Ic_account_no, Text)                                                                                    \
  F(Dimension_set_id, Integer)                                                                              \
  F(Campaign_no, Text)                                                                                      \
  F(Index_entry, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_GENERAL_JOURNAL_LINE)
}  // namespace bc2pg
