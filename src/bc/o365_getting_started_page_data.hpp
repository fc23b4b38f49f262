// The o365_getting_started_page_data table (BC table 1308): its record O365_getting_started_page_data and its
// copier, staged in q.bc_o365_getting_started_page_data. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_O365_GETTING_STARTED_PAGE_DATA(TABLE, F, K)               \
  TABLE(O365_getting_started_page_data, o365_getting_started_page_data, 1308, \
        "o365_getting_started_page_data")                                     \
  F(No, integer)                                                              \
  F(Display_target, text)                                                     \
  F(Wizard_id, integer)                                                       \
  F(Type, text)                                                               \
  K(Image, text, "image_1")                                                   \
  F(Body_text, bytes)                                                         \
  F(Media_resources_ref, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_O365_GETTING_STARTED_PAGE_DATA)
}  // namespace bc2pg
