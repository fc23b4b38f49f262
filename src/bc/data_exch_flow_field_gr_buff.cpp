/*
 * Builds data_exch_flow_field_gr_buff definitions from its header's field list.
 */
#include "bc/data_exch_flow_field_gr_buff.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_EXCH_FLOW_FIELD_GR_BUFF)
}  // namespace bc2pg
