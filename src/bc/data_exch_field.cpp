/*
 * Builds data_exch_field definitions from the list its header declares.
 */
#include "bc/data_exch_field.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD)
}  // namespace bc2pg
