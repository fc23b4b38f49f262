// The fa_journal_setup table (BC table 5605): its record Fa_journal_setup and its copier, staged in
// q.bc_fa_journal_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_JOURNAL_SETUP(TABLE, F, K)                     \
  TABLE(Fa_journal_setup, fa_journal_setup, 5605, "fa_journal_setup") \
  F(Depreciation_book_code, text)                                     \
  F(User_id, text)                                                    \
  F(Fa_jnl_template_name, text)                                       \
  F(Fa_jnl_batch_name, text)                                          \
  F(Gen_jnl_template_name, text)                                      \
  F(Gen_jnl_batch_name, text)                                         \
  F(Insurance_jnl_template_name, text)                                \
  F(Insurance_jnl_batch_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_JOURNAL_SETUP)
}  // namespace bc2pg
