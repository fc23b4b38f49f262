// The fa_reclass_journal_batch table (BC table 5623): its record Fa_reclass_journal_batch and its copier,
// staged in q.bc_fa_reclass_journal_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_RECLASS_JOURNAL_BATCH(TABLE, F, K)                                     \
  TABLE(Fa_reclass_journal_batch, fa_reclass_journal_batch, 5623, "fa_reclass_journal_batch") \
  F(Journal_template_name, text)                                                              \
  F(Name, text)                                                                               \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_RECLASS_JOURNAL_BATCH)
}  // namespace bc2pg
