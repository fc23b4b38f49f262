// The job_journal_batch table (BC table 237): its record Job_journal_batch and its copier, staged in
// q.bc_job_journal_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOB_JOURNAL_BATCH(TABLE, F, K)                      \
  TABLE(Job_journal_batch, job_journal_batch, 237, "job_journal_batch") \
  F(Journal_template_name, text)                                        \
  F(Name, text)                                                         \
  F(Description, text)                                                  \
  F(Reason_code, text)                                                  \
  F(No_series, text)                                                    \
  F(Posting_no_series, text)                                            \
  F(Recurring, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_JOURNAL_BATCH)
}  // namespace bc2pg
