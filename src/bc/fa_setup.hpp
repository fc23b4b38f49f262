// The fa_setup table (BC table 5603): its record Fa_setup and its copier, staged in
// q.bc_fa_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_SETUP(TABLE, F, K)     \
  TABLE(Fa_setup, fa_setup, 5603, "fa_setup") \
  F(Primary_key, text)                        \
  F(Allow_posting_to_main_assets, boolean)    \
  F(Default_depr_book, text)                  \
  F(Allow_fa_posting_from, date_only)         \
  F(Allow_fa_posting_to, date_only)           \
  F(Insurance_depr_book, text)                \
  F(Automatic_insurance_posting, boolean)     \
  F(Fixed_asset_nos, text)                    \
  F(Insurance_nos, text)                      \
  F(Last_entry_no, integer)                   \
  F(Last_time_scanned, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_SETUP)
}  // namespace bc2pg
