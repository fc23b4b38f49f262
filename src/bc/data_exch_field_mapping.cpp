/*
 * Builds data_exch_field_mapping definitions from the list in its header.
 */
#include "bc/data_exch_field_mapping.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING)
}  // namespace bc2pg
