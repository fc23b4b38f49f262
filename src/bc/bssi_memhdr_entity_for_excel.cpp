/*
 * Expands the bssi_memhdr_entity_for_excel list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_memhdr_entity_for_excel.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMHDR_ENTITY_FOR_EXCEL)
}  // namespace bc2pg
