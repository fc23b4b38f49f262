// The standard_general_journal_line table (BC table 751): its record Standard_general_journal_line and its
// copier, staged in q.bc_standard_general_journal_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Seventy-six fields, Journal_template_name through Index_entry, emitted in this order wherever
// the list is applied. Line_no and Dimension_set_id are the only integer fields. Correction,
// Tax_liable, Use_tax, Bal_tax_liable, Bal_use_tax and Index_entry are the only boolean ones. The
// amounts, percents, Quantity and Currency_factor take number, and no field carries a date tag.
// Sixteen fields carry a Bal_ prefix, and each has an unprefixed twin with the same tag, for
// example Vat_percent and Bal_vat_percent (number) or Tax_liable and Bal_tax_liable (boolean).
// Retagging one side leaves its twin as it was unless both lines are edited. Every line but
// Index_entry's ends in the backslash that keeps it inside the #define.
#define BC2PG_TABLE_STANDARD_GENERAL_JOURNAL_LINE(TABLE, F, K)                                              \
  TABLE(Standard_general_journal_line, standard_general_journal_line, 751, "standard_general_journal_line") \
  F(Journal_template_name, text)                                                                            \
  F(Line_no, integer)                                                                                       \
  F(Account_type, text)                                                                                     \
  F(Account_no, text)                                                                                       \
  F(Document_type, text)                                                                                    \
  F(Description, text)                                                                                      \
  F(Vat_percent, number)                                                                                    \
  F(Bal_account_no, text)                                                                                   \
  F(Currency_code, text)                                                                                    \
  F(Amount, number)                                                                                         \
  F(Debit_amount, number)                                                                                   \
  F(Credit_amount, number)                                                                                  \
  F(Amount_lcy, number)                                                                                     \
  F(Balance_lcy, number)                                                                                    \
  F(Currency_factor, number)                                                                                \
  F(Sales_purch_lcy, number)                                                                                \
  F(Profit_lcy, number)                                                                                     \
  F(Inv_discount_lcy, number)                                                                               \
  F(Bill_to_pay_to_no, text)                                                                                \
  F(Posting_group, text)                                                                                    \
  F(Shortcut_dimension_1_code, text)                                                                        \
  F(Shortcut_dimension_2_code, text)                                                                        \
  F(Salespers_purch_code, text)                                                                             \
  F(Source_code, text)                                                                                      \
  F(On_hold, text)                                                                                          \
  F(Applies_to_doc_type, text)                                                                              \
  F(Payment_discount_percent, number)                                                                       \
  F(Job_no, text)                                                                                           \
  F(Quantity, number)                                                                                       \
  F(Vat_amount, number)                                                                                     \
  F(Payment_terms_code, text)                                                                               \
  F(Business_unit_code, text)                                                                               \
  F(Standard_journal_code, text)                                                                            \
  F(Reason_code, text)                                                                                      \
  F(Gen_posting_type, text)                                                                                 \
  F(Gen_bus_posting_group, text)                                                                            \
  F(Gen_prod_posting_group, text)                                                                           \
  F(Vat_calculation_type, text)                                                                             \
  F(Bal_account_type, text)                                                                                 \
  F(Bal_gen_posting_type, text)                                                                             \
  F(Bal_gen_bus_posting_group, text)                                                                        \
  F(Bal_gen_prod_posting_group, text)                                                                       \
  F(Bal_vat_calculation_type, text)                                                                         \
  F(Bal_vat_percent, number)                                                                                \
  F(Bal_vat_amount, number)                                                                                 \
  F(Bank_payment_type, text)                                                                                \
  F(Vat_base_amount, number)                                                                                \
  F(Bal_vat_base_amount, number)                                                                            \
  F(Correction, boolean)                                                                                    \
  F(External_document_no, text)                                                                             \
  F(Source_type, text)                                                                                      \
  F(Source_no, text)                                                                                        \
  F(Posting_no_series, text)                                                                                \
  F(Tax_area_code, text)                                                                                    \
  F(Tax_liable, boolean)                                                                                    \
  F(Tax_group_code, text)                                                                                   \
  F(Use_tax, boolean)                                                                                       \
  F(Bal_tax_area_code, text)                                                                                \
  F(Bal_tax_liable, boolean)                                                                                \
  F(Bal_tax_group_code, text)                                                                               \
  F(Bal_use_tax, boolean)                                                                                   \
  F(Vat_bus_posting_group, text)                                                                            \
  F(Vat_prod_posting_group, text)                                                                           \
  F(Bal_vat_bus_posting_group, text)                                                                        \
  F(Bal_vat_prod_posting_group, text)                                                                       \
  F(Ship_to_order_address_code, text)                                                                       \
  F(Vat_difference, number)                                                                                 \
  F(Bal_vat_difference, number)                                                                             \
  F(Ic_partner_code, text)                                                                                  \
  F(Ic_partner_g_l_acc_no, text)                                                                            \
  F(Sell_to_buy_from_no, text)                                                                              \
  F(Ic_account_type, text)                                                                                  \
  F(Ic_account_no, text)                                                                                    \
  F(Dimension_set_id, integer)                                                                              \
  F(Campaign_no, text)                                                                                      \
  F(Index_entry, boolean)

namespace bc2pg {
// Handed over uncalled, the name lets BC2PG_DECLARE_TABLE expand all seventy-six entries with its
// own TABLE, F and K. This happens inside bc2pg, the namespace every BC2PG_DEFINE_TABLE call in
// this set also uses.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_GENERAL_JOURNAL_LINE)
}  // namespace bc2pg
