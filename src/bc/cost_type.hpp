// The cost_type table (BC table 1103): its record Cost_type and its copier, staged in
// q.bc_cost_type. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list handed whole to BC2PG_DECLARE_TABLE below and to BC2PG_DEFINE_TABLE in cost_type.cpp.
// All rows are F rows. Comment is text here, whereas contact's Comment is boolean. Combine_entries
// and Fixed_share are also text, so each row sets its own type tag. The balance, net change,
// budget amount, debit, credit and add-currency fields are number. Indentation is integer, and
// Modified_date and Date_filter are date_only.
#define BC2PG_TABLE_COST_TYPE(TABLE, F, K)       \
  TABLE(Cost_type, cost_type, 1103, "cost_type") \
  F(No, text)                                    \
  F(Name, text)                                  \
  F(Search_name, text)                           \
  F(Type, text)                                  \
  F(Cost_center_code, text)                      \
  F(Cost_object_code, text)                      \
  F(Combine_entries, text)                       \
  F(Blocked, boolean)                            \
  F(New_page, boolean)                           \
  F(Blank_line, boolean)                         \
  F(Indentation, integer)                        \
  F(Comment, text)                               \
  F(Cost_classification, text)                   \
  F(Fixed_share, text)                           \
  F(Modified_date, date_only)                    \
  F(Modified_by, text)                           \
  F(Date_filter, date_only)                      \
  F(Cost_center_filter, text)                    \
  F(Cost_object_filter, text)                    \
  F(Balance_at_date, number)                     \
  F(Net_change, number)                          \
  F(Budget_amount, number)                       \
  F(Totaling, text)                              \
  F(Budget_filter, text)                         \
  F(Balance, number)                             \
  F(Budget_at_date, number)                      \
  F(G_l_account_range, text)                     \
  F(Debit_amount, number)                        \
  F(Credit_amount, number)                       \
  F(Balance_to_allocate, number)                 \
  F(Budget_debit_amount, number)                 \
  F(Budget_credit_amount, number)                \
  F(Add_currency_net_change, number)             \
  F(Add_currency_balance_at_date, number)

namespace bc2pg {
// Declares inside bc2pg, and cost_type.cpp defines from this same list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COST_TYPE)
}  // namespace bc2pg
