/*
 * Expands the dynamic_request_page_entity field list into its definitions.
 */
#include "bc/dynamic_request_page_entity.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DYNAMIC_REQUEST_PAGE_ENTITY)
}  // namespace bc2pg
