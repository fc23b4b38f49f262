// The page_data_personalization table (BC table 2000000080): its record Page_data_personalization and its
// copier, staged in q.bc_page_data_personalization. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This list keeps a record's date and its time in two columns, Date as date_only and Time as
// time_only, and stores Value under the bytes token. A column's type token is the only thing that
// tells the copier macros how to handle it, so changing one changes every piece built from this
// entry. Columns expand in the order listed.
#define BC2PG_TABLE_PAGE_DATA_PERSONALIZATION(TABLE, F, K)                                             \
  TABLE(Page_data_personalization, page_data_personalization, 2000000080, "page_data_personalization") \
  F(User_sid, text)                                                                                    \
  F(User_id, text)                                                                                     \
  F(Object_type, text)                                                                                 \
  F(Object_id, integer)                                                                                \
  F(Date, date_only)                                                                                   \
  F(Time, time_only)                                                                                   \
  F(Personalization_id, text)                                                                          \
  F(Value_name, text)                                                                                  \
  F(Value, bytes)

namespace bc2pg {
// This header defines the list macro and also includes copier/table.hpp, and the .cpp includes
// only this header. That include therefore also supplies BC2PG_DEFINE_TABLE there.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAGE_DATA_PERSONALIZATION)
}  // namespace bc2pg
