// The fa_posting_type_setup table (BC table 5604): its record Fa_posting_type_setup and its copier, staged in
// q.bc_fa_posting_type_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 5604. Every entry uses F because no lowercased name exceeds 30
// characters; Include_in_depr_calculation is the longest at 27. Sign is listed as text, while
// Depreciation_type and Acquisition_type are boolean. Each line except the last ends in a
// backslash.
#define BC2PG_TABLE_FA_POSTING_TYPE_SETUP(TABLE, F, K)                               \
  TABLE(Fa_posting_type_setup, fa_posting_type_setup, 5604, "fa_posting_type_setup") \
  F(Fa_posting_type, text)                                                           \
  F(Depreciation_book_code, text)                                                    \
  F(Part_of_book_value, boolean)                                                     \
  F(Part_of_depreciable_basis, boolean)                                              \
  F(Include_in_depr_calculation, boolean)                                            \
  F(Include_in_gain_loss_calc, boolean)                                              \
  F(Reverse_before_disposal, boolean)                                                \
  F(Sign, text)                                                                      \
  F(Depreciation_type, boolean)                                                      \
  F(Acquisition_type, boolean)

namespace bc2pg {
// Expands nothing itself. It hands the list macro to the declaring macro inside namespace bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_POSTING_TYPE_SETUP)
}  // namespace bc2pg
