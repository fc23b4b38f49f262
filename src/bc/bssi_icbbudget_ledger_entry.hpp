// The bssi_icbbudget_ledger_entry table (BC table 70211132): its record Bssi_icbbudget_ledger_entry and its
// copier, staged in q.bc_bssi_icbbudget_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_ICBBUDGET_LEDGER_ENTRY(TABLE, F, K)                                               \
  TABLE(Bssi_icbbudget_ledger_entry, bssi_icbbudget_ledger_entry, 70211132, "bssi_icbbudget_ledger_entry") \
  F(Entry_no, Integer)                                                                                     \
  F(Budget_name, Text)                                                                                     \
  F(G_l_account_no, Text)                                                                                  \
  F(Date, Date_only)                                                                                       \
  F(Amount, Number)                                                                                        \
  F(Global_dimension_1_code, Text)                                                                         \
  F(Global_dimension_2_code, Text)                                                                         \
  F(Business_unit_code, Text)                                                                              \
  F(Document_date, Date_only)                                                                              \
  F(Additional_currency_amount, Number)                                                                    \
  F(G_l_account_name, Text)                                                                                \
  F(Dimension_set_id, Integer)                                                                             \
  F(Bssi_company_id, Text)                                                                                 \
  F(Bssi_endpoint, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_ICBBUDGET_LEDGER_ENTRY)
}  // namespace bc2pg
