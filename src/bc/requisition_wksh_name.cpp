/*
 * Generates requisition_wksh_name definitions from its header's field list macro.
 */
#include "bc/requisition_wksh_name.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_REQUISITION_WKSH_NAME)
}  // namespace bc2pg
