// The job_queue_category table (BC table 471): its record Job_queue_category and its copier, staged in
// q.bc_job_queue_category. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOB_QUEUE_CATEGORY(TABLE, F, K)                        \
  TABLE(Job_queue_category, job_queue_category, 471, "job_queue_category") \
  F(Code, text)                                                            \
  F(Description, text)                                                     \
  F(Recovery_task_id, text)                                                \
  F(Recovery_task_start_time, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_QUEUE_CATEGORY)
}  // namespace bc2pg
