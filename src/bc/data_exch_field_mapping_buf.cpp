/*
 * Expands the data_exch_field_mapping_buf list into definitions within bc2pg.
 */
#include "bc/data_exch_field_mapping_buf.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING_BUF)
}  // namespace bc2pg
