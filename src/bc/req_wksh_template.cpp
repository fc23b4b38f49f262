/*
 * Expands req_wksh_template's field list into definitions through BC2PG_DEFINE_TABLE.
 */
#include "bc/req_wksh_template.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_REQ_WKSH_TEMPLATE)
}  // namespace bc2pg
