/*
 * Defines the job_responsibility table by expanding its list with BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/job_responsibility.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_JOB_RESPONSIBILITY)
}  // namespace bc2pg
