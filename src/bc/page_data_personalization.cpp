/*
 * Turns the page_data_personalization field list from its header into definitions.
 */
#include "bc/page_data_personalization.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PAGE_DATA_PERSONALIZATION)
}  // namespace bc2pg
