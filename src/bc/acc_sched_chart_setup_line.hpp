// The acc_sched_chart_setup_line table (BC table 763): its record Acc_sched_chart_setup_line and its copier,
// staged in q.bc_acc_sched_chart_setup_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The table's single list: each expansion supplies its own TABLE, F and K, so a field added here
// appears wherever the list is expanded, in this order. TABLE gives the record type, the API name,
// the BC table number 763 and a quoted name, and each F gives a field with its type, here text or
// integer. This list uses no K entries.
#define BC2PG_TABLE_ACC_SCHED_CHART_SETUP_LINE(TABLE, F, K)                                        \
  TABLE(Acc_sched_chart_setup_line, acc_sched_chart_setup_line, 763, "acc_sched_chart_setup_line") \
  F(User_id, text)                                                                                 \
  F(Name, text)                                                                                    \
  F(Account_schedule_name, text)                                                                   \
  F(Account_schedule_line_no, integer)                                                             \
  F(Column_layout_name, text)                                                                      \
  F(Column_layout_line_no, integer)                                                                \
  F(Original_measure_name, text)                                                                   \
  F(Measure_name, text)                                                                            \
  F(Measure_value, text)                                                                           \
  F(Chart_type, text)

namespace bc2pg {
// Expands the list into declarations; acc_sched_chart_setup_line.cpp expands the same list with
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACC_SCHED_CHART_SETUP_LINE)
}  // namespace bc2pg
