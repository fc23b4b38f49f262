/*
 * Defines the job_posting_group table by expanding its list with BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/job_posting_group.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_JOB_POSTING_GROUP)
}  // namespace bc2pg
