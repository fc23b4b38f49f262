// The job_posting_group table (BC table 208): its record Job_posting_group and its copier, staged in
// q.bc_job_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// All 16 fields of table 208 are tagged text and go through F, and none needs K. Description comes
// last rather than after Code. Expansion follows the written order, so moving a line changes the
// order in everything built from the list. The final entry has no trailing backslash, so a field
// added after it needs one put on the line before.
#define BC2PG_TABLE_JOB_POSTING_GROUP(TABLE, F, K)                      \
  TABLE(Job_posting_group, job_posting_group, 208, "job_posting_group") \
  F(Code, text)                                                         \
  F(Wip_costs_account, text)                                            \
  F(Wip_accrued_costs_account, text)                                    \
  F(Job_costs_applied_account, text)                                    \
  F(Job_costs_adjustment_account, text)                                 \
  F(G_l_expense_acc_contract, text)                                     \
  F(Job_sales_adjustment_account, text)                                 \
  F(Wip_accrued_sales_account, text)                                    \
  F(Wip_invoiced_sales_account, text)                                   \
  F(Job_sales_applied_account, text)                                    \
  F(Recognized_costs_account, text)                                     \
  F(Recognized_sales_account, text)                                     \
  F(Item_costs_applied_account, text)                                   \
  F(Resource_costs_applied_account, text)                               \
  F(G_l_costs_applied_account, text)                                    \
  F(Description, text)

namespace bc2pg {
// Expands the list through BC2PG_DECLARE_TABLE in bc2pg. job_posting_group.cpp expands the same
// list with BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_POSTING_GROUP)
}  // namespace bc2pg
