/*
 * Hands the batch_processing_parameter field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/batch_processing_parameter.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BATCH_PROCESSING_PARAMETER)
}  // namespace bc2pg
