// The job_wip_method table (BC table 1006): its record Job_wip_method and its copier, staged in
// q.bc_job_wip_method. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOB_WIP_METHOD(TABLE, F, K)                 \
  TABLE(Job_wip_method, job_wip_method, 1006, "job_wip_method") \
  F(Code, text)                                                 \
  F(Description, text)                                          \
  F(Wip_cost, boolean)                                          \
  F(Wip_sales, boolean)                                         \
  F(Recognized_costs, text)                                     \
  F(Recognized_sales, text)                                     \
  F(Valid, boolean)                                             \
  F(System_defined, boolean)                                    \
  F(System_defined_index, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_WIP_METHOD)
}  // namespace bc2pg
