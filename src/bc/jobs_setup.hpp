// The jobs_setup table (BC table 315): its record Jobs_setup and its copier, staged in
// q.bc_jobs_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOBS_SETUP(TABLE, F, K)        \
  TABLE(Jobs_setup, jobs_setup, 315, "jobs_setup") \
  F(Primary_key, text)                             \
  F(Job_nos, text)                                 \
  F(Apply_usage_link_by_default, boolean)          \
  F(Default_wip_method, text)                      \
  F(Default_job_posting_group, text)               \
  F(Default_wip_posting_method, text)              \
  F(Allow_sched_contract_lines_def, boolean)       \
  F(Document_no_is_job_no, boolean)                \
  F(Default_task_billing_method, text)             \
  F(Logo_position_on_documents, text)              \
  F(Job_wip_nos, text)                             \
  F(Archive_jobs, text)                            \
  F(Automatic_update_job_item_cost, boolean)       \
  F(Price_list_nos, text)                          \
  F(Default_sales_price_list_code, text)           \
  F(Default_purch_price_list_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOBS_SETUP)
}  // namespace bc2pg
