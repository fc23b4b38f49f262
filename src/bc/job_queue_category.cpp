/*
 * Defines the job_queue_category table by expanding its list with BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/job_queue_category.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_JOB_QUEUE_CATEGORY)
}  // namespace bc2pg
