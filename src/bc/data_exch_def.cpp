/*
 * Expands the data_exch_def field list into definitions in bc2pg.
 */
#include "bc/data_exch_def.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_EXCH_DEF)
}  // namespace bc2pg
