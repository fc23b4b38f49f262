// The fa_setup table (BC table 5603): its record Fa_setup and its copier, staged in
// q.bc_fa_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_SETUP(TABLE, F, K)     \
  TABLE(Fa_setup, fa_setup, 5603, "fa_setup") \
  F(Primary_key, Text)                        \
  F(Allow_posting_to_main_assets, Boolean)    \
  F(Default_depr_book, Text)                  \
  F(Allow_fa_posting_from, Date_only)         \
  F(Allow_fa_posting_to, Date_only)           \
  F(Insurance_depr_book, Text)                \
  F(Automatic_insurance_posting, Boolean)     \
  F(Fixed_asset_nos, Text)                    \
  F(Insurance_nos, Text)                      \
  F(Last_entry_no, Integer)                   \
  F(Last_time_scanned, Date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_SETUP)
}  // namespace bc2pg
