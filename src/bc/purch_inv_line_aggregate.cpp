/*
 * Defines purch_inv_line_aggregate from its header's list via BC2PG_DEFINE_TABLE, in namespace
 * bc2pg.
 */
#include "bc/purch_inv_line_aggregate.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCH_INV_LINE_AGGREGATE)
}  // namespace bc2pg
