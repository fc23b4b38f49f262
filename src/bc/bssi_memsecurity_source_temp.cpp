/*
 * Expands the bssi_memsecurity_source_temp list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_memsecurity_source_temp.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMSECURITY_SOURCE_TEMP)
}  // namespace bc2pg
