// The bssi_memelim_calculated_amount table (BC table 70211247): its record Bssi_memelim_calculated_amount and
// its copier, staged in q.bc_bssi_memelim_calculated_amount. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMELIM_CALCULATED_AMOUNT(TABLE, F, K)                   \
  TABLE(Bssi_memelim_calculated_amount, bssi_memelim_calculated_amount, 70211247, \
        "bssi_memelim_calculated_amount")                                         \
  F(Journal_template_name, Text)                                                  \
  F(Journal_batch_name, Text)                                                     \
  F(Line_no, Integer)                                                             \
  F(Gl_entry_no, Integer)                                                         \
  F(Elimination_entity, Text)                                                     \
  F(Amount, Number)                                                               \
  F(As_of_date, Date_only)                                                        \
  F(Document_type, Text)                                                          \
  F(Document_no, Text)                                                            \
  F(Posting_date, Date_only)                                                      \
  F(Glentity, Text)                                                               \
  F(Account_no, Text)                                                             \
  F(Entity_percentage, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMELIM_CALCULATED_AMOUNT)
}  // namespace bc2pg
