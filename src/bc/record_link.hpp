// The record_link table (BC table 2000000068): its record Record_link and its copier, staged in
// q.bc_record_link. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RECORD_LINK(TABLE, F, K)                 \
  TABLE(Record_link, record_link, 2000000068, "record_link") \
  F(Link_id, Integer)                                        \
  F(Record_id, Text)                                         \
  F(Url1, Text)                                              \
  F(Url2, Text)                                              \
  F(Url3, Text)                                              \
  F(Url4, Text)                                              \
  F(Description, Text)                                       \
  F(Type, Text)                                              \
  F(Note, Bytes)                                             \
  F(Created, Date_time)                                      \
  F(User_id, Text)                                           \
  F(Company, Text)                                           \
  F(Notify, Boolean)                                         \
  F(To_user_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RECORD_LINK)
}  // namespace bc2pg
