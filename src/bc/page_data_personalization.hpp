// The page_data_personalization table (BC table 2000000080): its record Page_data_personalization and its
// copier, staged in q.bc_page_data_personalization. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PAGE_DATA_PERSONALIZATION(TABLE, F, K)                                             \
  TABLE(Page_data_personalization, page_data_personalization, 2000000080, "page_data_personalization") \
  F(User_sid, Text)                                                                                    \
  F(User_id, Text)                                                                                     \
  F(Object_type, Text)                                                                                 \
  F(Object_id, Integer)                                                                                \
  F(Date, Date_only)                                                                                   \
  F(Time, Time_only)                                                                                   \
  F(Personalization_id, Text)                                                                          \
  F(Value_name, Text)                                                                                  \
  F(Value, Bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAGE_DATA_PERSONALIZATION)
}  // namespace bc2pg
