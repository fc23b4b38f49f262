/*
 * Expands the data_exch_table_filter field list into its definitions.
 */
#include "bc/data_exch_table_filter.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_EXCH_TABLE_FILTER)
}  // namespace bc2pg
