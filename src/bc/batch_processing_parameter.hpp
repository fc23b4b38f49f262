// The batch_processing_parameter table (BC table 52): its record Batch_processing_parameter and its copier,
// staged in q.bc_batch_processing_parameter. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BATCH_PROCESSING_PARAMETER(TABLE, F, K)                                       \
  TABLE(Batch_processing_parameter, batch_processing_parameter, 52, "batch_processing_parameter") \
  F(Batch_id, text)                                                                               \
  F(Parameter_id, integer)                                                                        \
  F(Parameter_value, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BATCH_PROCESSING_PARAMETER)
}  // namespace bc2pg
