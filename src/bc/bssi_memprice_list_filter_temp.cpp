/*
 * Expands the bssi_memprice_list_filter_temp list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_memprice_list_filter_temp.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMPRICE_LIST_FILTER_TEMP)
}  // namespace bc2pg
