// A test-only table with one field of every kind and one field whose API key differs from its
// column; defined in table_test.cpp.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COPIER_KINDS(TABLE, F, K)               \
  TABLE(Copier_kinds, copier_kinds, 990001, "copier_kinds") \
  F(Name, Text)                                             \
  F(Amount, Number)                                         \
  F(Flag, Boolean)                                          \
  F(Entry_no, Integer)                                      \
  F(Stamp, Date_time)                                       \
  F(Day, Date_only)                                         \
  F(Clock, Time_only)                                       \
  F(Picture, Bytes)                                         \
  K(Renamed_1, Text, "renamed")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COPIER_KINDS)
}  // namespace bc2pg
