// A test-only table with one field of every kind and one field whose API key differs from its
// column; defined in test_tables.cpp.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COPIER_KINDS(TABLE, F, K)               \
  TABLE(Copier_kinds, copier_kinds, 990001, "copier_kinds") \
  F(Name, text)                                             \
  F(Amount, number)                                         \
  F(Flag, boolean)                                          \
  F(Entry_no, integer)                                      \
  F(Stamp, date_time)                                       \
  F(Day, date_only)                                         \
  F(Clock, time_only)                                       \
  F(Picture, bytes)                                         \
  K(Renamed_1, text, "renamed")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COPIER_KINDS)
}  // namespace bc2pg
