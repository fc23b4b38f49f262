// The bssi_icbbudget_ledger_entry table (BC table 70211132): its record Bssi_icbbudget_ledger_entry and its
// copier, staged in q.bc_bssi_icbbudget_ledger_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// There are fourteen fields and no K entry, because every lowercase name stays within 30
// characters; the longest, additional_currency_amount, has 26. Entry_no and Dimension_set_id are
// integer, Date and Document_date are date_only, and Amount and Additional_currency_amount are
// number. All other fields are text. Only the last two names carry the Bssi_ prefix. Entries
// expand in the order listed.
#define BC2PG_TABLE_BSSI_ICBBUDGET_LEDGER_ENTRY(TABLE, F, K)                                               \
  TABLE(Bssi_icbbudget_ledger_entry, bssi_icbbudget_ledger_entry, 70211132, "bssi_icbbudget_ledger_entry") \
  F(Entry_no, integer)                                                                                     \
  F(Budget_name, text)                                                                                     \
  F(G_l_account_no, text)                                                                                  \
  F(Date, date_only)                                                                                       \
  F(Amount, number)                                                                                        \
  F(Global_dimension_1_code, text)                                                                         \
  F(Global_dimension_2_code, text)                                                                         \
  F(Business_unit_code, text)                                                                              \
  F(Document_date, date_only)                                                                              \
  F(Additional_currency_amount, number)                                                                    \
  F(G_l_account_name, text)                                                                                \
  F(Dimension_set_id, integer)                                                                             \
  F(Bssi_company_id, text)                                                                                 \
  F(Bssi_endpoint, text)

namespace bc2pg {
// Declares the record and copier in bc2pg from this list. The .cpp hands the same list to
// BC2PG_DEFINE_TABLE, so both sides read one set of entries.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_ICBBUDGET_LEDGER_ENTRY)
}  // namespace bc2pg
