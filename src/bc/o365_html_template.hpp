// The o365_html_template table (BC table 2114): its record O365_html_template and its copier, staged in
// q.bc_o365_html_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_O365_HTML_TEMPLATE(TABLE, F, K)                         \
  TABLE(O365_html_template, o365_html_template, 2114, "o365_html_template") \
  F(Code, text)                                                             \
  F(Description, text)                                                      \
  F(Media_resources_ref, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_O365_HTML_TEMPLATE)
}  // namespace bc2pg
