// The fa_reclass_journal_template table (BC table 5622): its record Fa_reclass_journal_template and its
// copier, staged in q.bc_fa_reclass_journal_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_RECLASS_JOURNAL_TEMPLATE(TABLE, F, K)                                           \
  TABLE(Fa_reclass_journal_template, fa_reclass_journal_template, 5622, "fa_reclass_journal_template") \
  F(Name, text)                                                                                        \
  F(Description, text)                                                                                 \
  F(Page_id, integer)                                                                                  \
  F(Page_caption, text)                                                                                \
  F(Increment_batch_name, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_RECLASS_JOURNAL_TEMPLATE)
}  // namespace bc2pg
