/*
 * Feeds the analysis_by_dim_user_param list to BC2PG_DEFINE_TABLE within bc2pg.
 */
#include "bc/analysis_by_dim_user_param.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ANALYSIS_BY_DIM_USER_PARAM)
}  // namespace bc2pg
