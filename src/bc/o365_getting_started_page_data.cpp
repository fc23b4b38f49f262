/*
 * Builds the o365_getting_started_page_data definitions from its header's field list.
 */
#include "bc/o365_getting_started_page_data.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_O365_GETTING_STARTED_PAGE_DATA)
}  // namespace bc2pg
