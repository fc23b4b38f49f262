// The vat_report_setup table (BC table 743): its record Vat_report_setup and its copier, staged in
// q.bc_vat_report_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VAT_REPORT_SETUP(TABLE, F, K)                    \
  TABLE(Vat_report_setup, vat_report_setup, 743, "vat_report_setup") \
  F(Primary_key, Text)                                               \
  F(No_series, Text)                                                 \
  F(Modify_submitted_reports, Boolean)                               \
  F(Vat_return_no_series, Text)                                      \
  F(Vat_return_period_no_series, Text)                               \
  F(Report_version, Text)                                            \
  F(Update_period_job_frequency, Text)                               \
  F(Manual_receive_period_cu_id, Integer)                            \
  F(Manual_receive_period_cu_cap, Text)                              \
  F(Auto_receive_period_cu_id, Integer)                              \
  F(Auto_receive_period_cu_cap, Text)                                \
  F(Receive_submitted_return_cu_id, Integer)                         \
  F(Receive_submitted_return_cucap, Text)                            \
  F(Period_reminder_calculation, Text)                               \
  F(Report_vat_base, Boolean)                                        \
  F(Report_vat_note, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VAT_REPORT_SETUP)
}  // namespace bc2pg
