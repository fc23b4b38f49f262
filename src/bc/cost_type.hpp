// The cost_type table (BC table 1103): its record Cost_type and its copier, staged in
// q.bc_cost_type. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COST_TYPE(TABLE, F, K)       \
  TABLE(Cost_type, cost_type, 1103, "cost_type") \
  F(No, Text)                                    \
  F(Name, Text)                                  \
  F(Search_name, Text)                           \
  F(Type, Text)                                  \
  F(Cost_center_code, Text)                      \
  F(Cost_object_code, Text)                      \
  F(Combine_entries, Text)                       \
  F(Blocked, Boolean)                            \
  F(New_page, Boolean)                           \
  F(Blank_line, Boolean)                         \
  F(Indentation, Integer)                        \
  F(Comment, Text)                               \
  F(Cost_classification, Text)                   \
  F(Fixed_share, Text)                           \
  F(Modified_date, Date_only)                    \
  F(Modified_by, Text)                           \
  F(Date_filter, Date_only)                      \
  F(Cost_center_filter, Text)                    \
  F(Cost_object_filter, Text)                    \
  F(Balance_at_date, Number)                     \
  F(Net_change, Number)                          \
  F(Budget_amount, Number)                       \
  F(Totaling, Text)                              \
  F(Budget_filter, Text)                         \
  F(Balance, Number)                             \
  F(Budget_at_date, Number)                      \
  F(G_l_account_range, Text)                     \
  F(Debit_amount, Number)                        \
  F(Credit_amount, Number)                       \
  F(Balance_to_allocate, Number)                 \
  F(Budget_debit_amount, Number)                 \
  F(Budget_credit_amount, Number)                \
  F(Add_currency_net_change, Number)             \
  F(Add_currency_balance_at_date, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COST_TYPE)
}  // namespace bc2pg
