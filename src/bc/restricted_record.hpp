// The restricted_record table (BC table 1550): its record Restricted_record and its copier, staged in
// q.bc_restricted_record. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RESTRICTED_RECORD(TABLE, F, K)                       \
  TABLE(Restricted_record, restricted_record, 1550, "restricted_record") \
  F(Id, integer)                                                         \
  F(Record_id, text)                                                     \
  F(Details, text)                                                       \
  F(Bssi_entity_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RESTRICTED_RECORD)
}  // namespace bc2pg
