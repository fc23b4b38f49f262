// The standard_general_journal table (BC table 750): its record Standard_general_journal and its copier,
// staged in q.bc_standard_general_journal. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_STANDARD_GENERAL_JOURNAL(TABLE, F, K)                                    \
  TABLE(Standard_general_journal, standard_general_journal, 750, "standard_general_journal") \
  F(Journal_template_name, text)                                                             \
  F(Code, text)                                                                              \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_GENERAL_JOURNAL)
}  // namespace bc2pg
