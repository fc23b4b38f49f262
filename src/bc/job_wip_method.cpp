/*
 * Defines the job_wip_method table by expanding its list with BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/job_wip_method.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_JOB_WIP_METHOD)
}  // namespace bc2pg
