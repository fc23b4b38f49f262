/*
 * Defines the job_journal_template table by expanding its list with BC2PG_DEFINE_TABLE inside
 * bc2pg.
 */
#include "bc/job_journal_template.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_JOB_JOURNAL_TEMPLATE)
}  // namespace bc2pg
