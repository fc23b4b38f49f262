// The jobs_setup table (BC table 315): its record Jobs_setup and its copier, staged in
// q.bc_jobs_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOBS_SETUP(TABLE, F, K)        \
  TABLE(Jobs_setup, jobs_setup, 315, "jobs_setup") \
  F(Primary_key, Text)                             \
  F(Job_nos, Text)                                 \
  F(Apply_usage_link_by_default, Boolean)          \
  F(Default_wip_method, Text)                      \
  F(Default_job_posting_group, Text)               \
  F(Default_wip_posting_method, Text)              \
  F(Allow_sched_contract_lines_def, Boolean)       \
  F(Document_no_is_job_no, Boolean)                \
  F(Default_task_billing_method, Text)             \
  F(Logo_position_on_documents, Text)              \
  F(Job_wip_nos, Text)                             \
  F(Archive_jobs, Text)                            \
  F(Automatic_update_job_item_cost, Boolean)       \
  F(Price_list_nos, Text)                          \
  F(Default_sales_price_list_code, Text)           \
  F(Default_purch_price_list_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOBS_SETUP)
}  // namespace bc2pg
