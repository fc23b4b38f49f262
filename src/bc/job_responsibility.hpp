// The job_responsibility table (BC table 5066): its record Job_responsibility and its copier, staged in
// q.bc_job_responsibility. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOB_RESPONSIBILITY(TABLE, F, K)                         \
  TABLE(Job_responsibility, job_responsibility, 5066, "job_responsibility") \
  F(Code, text)                                                             \
  F(Description, text)                                                      \
  F(No_of_contacts, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_RESPONSIBILITY)
}  // namespace bc2pg
