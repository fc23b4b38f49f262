// The record_link table (BC table 2000000068): its record Record_link and its copier, staged in
// q.bc_record_link. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RECORD_LINK(TABLE, F, K)                 \
  TABLE(Record_link, record_link, 2000000068, "record_link") \
  F(Link_id, integer)                                        \
  F(Record_id, text)                                         \
  F(Url1, text)                                              \
  F(Url2, text)                                              \
  F(Url3, text)                                              \
  F(Url4, text)                                              \
  F(Description, text)                                       \
  F(Type, text)                                              \
  F(Note, bytes)                                             \
  F(Created, date_time)                                      \
  F(User_id, text)                                           \
  F(Company, text)                                           \
  F(Notify, boolean)                                         \
  F(To_user_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RECORD_LINK)
}  // namespace bc2pg
