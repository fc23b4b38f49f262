/*
 * Builds the o365_html_template definitions from the field list in its header.
 */
#include "bc/o365_html_template.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_O365_HTML_TEMPLATE)
}  // namespace bc2pg
