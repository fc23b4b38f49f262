// The job_wip_method table (BC table 1006): its record Job_wip_method and its copier, staged in
// q.bc_job_wip_method. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOB_WIP_METHOD(TABLE, F, K)                 \
  TABLE(Job_wip_method, job_wip_method, 1006, "job_wip_method") \
  F(Code, Text)                                                 \
  F(Description, Text)                                          \
  F(Wip_cost, Boolean)                                          \
  F(Wip_sales, Boolean)                                         \
  F(Recognized_costs, Text)                                     \
  F(Recognized_sales, Text)                                     \
  F(Valid, Boolean)                                             \
  F(System_defined, Boolean)                                    \
  F(System_defined_index, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_WIP_METHOD)
}  // namespace bc2pg
