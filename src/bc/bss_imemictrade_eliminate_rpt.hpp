// The bss_imemictrade_eliminate_rpt table (BC table 70211012): its record Bss_imemictrade_eliminate_rpt and
// its copier, staged in q.bc_bss_imemictrade_eliminate_rpt. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

// Each entry calls a macro that the user of this list passes in: TABLE once, with the record name,
// the lowercase name, the table number and the name as a string, then F once per field with its
// value kind. Entries expand in the order written, so moving a field moves it in every expansion.
// K is accepted even though no entry here uses it.
#define BC2PG_TABLE_BSS_IMEMICTRADE_ELIMINATE_RPT(TABLE, F, K)                  \
  TABLE(Bss_imemictrade_eliminate_rpt, bss_imemictrade_eliminate_rpt, 70211012, \
        "bss_imemictrade_eliminate_rpt")                                        \
  F(Bssi_entry_no, integer)                                                     \
  F(Bssi_buyer, text)                                                           \
  F(Bssi_seller, text)                                                          \
  F(Bssi_date, date_only)                                                       \
  F(Bssi_transaction, text)                                                     \
  F(Bssi_gross_sale, number)                                                    \
  F(Bssi_discount, number)                                                      \
  F(Bssi_net_sale, number)                                                      \
  F(Bssi_cogs, number)                                                          \
  F(Bssi_vat, number)

namespace bc2pg {
// Hands the list to the declaring macro inside bc2pg. The .cpp passes the same list to
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSS_IMEMICTRADE_ELIMINATE_RPT)
}  // namespace bc2pg
