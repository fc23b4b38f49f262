// The bssi_memelim_calculated_amount table (BC table 70211247): its record Bssi_memelim_calculated_amount and
// its copier, staged in q.bc_bssi_memelim_calculated_amount. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

// There are thirteen fields and no K entry; journal_template_name, at 21 characters, is the
// longest name. Line_no and Gl_entry_no are integer, Amount and Entity_percentage are number, and
// As_of_date and Posting_date are date_only. All other fields are text. The TABLE call spans two
// lines only for width, and the trailing backslashes keep the whole list one macro.
#define BC2PG_TABLE_BSSI_MEMELIM_CALCULATED_AMOUNT(TABLE, F, K)                   \
  TABLE(Bssi_memelim_calculated_amount, bssi_memelim_calculated_amount, 70211247, \
        "bssi_memelim_calculated_amount")                                         \
  F(Journal_template_name, text)                                                  \
  F(Journal_batch_name, text)                                                     \
  F(Line_no, integer)                                                             \
  F(Gl_entry_no, integer)                                                         \
  F(Elimination_entity, text)                                                     \
  F(Amount, number)                                                               \
  F(As_of_date, date_only)                                                        \
  F(Document_type, text)                                                          \
  F(Document_no, text)                                                            \
  F(Posting_date, date_only)                                                      \
  F(Glentity, text)                                                               \
  F(Account_no, text)                                                             \
  F(Entity_percentage, number)

namespace bc2pg {
// Declares the record and copier in bc2pg from this list. The .cpp passes the same list macro to
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMELIM_CALCULATED_AMOUNT)
}  // namespace bc2pg
