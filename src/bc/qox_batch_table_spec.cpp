/*
 * Expands BC2PG_DEFINE_TABLE over the qox_batch_table_spec field list, inside bc2pg like the
 * declaration.
 */
#include "bc/qox_batch_table_spec.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_BATCH_TABLE_SPEC)
}  // namespace bc2pg
