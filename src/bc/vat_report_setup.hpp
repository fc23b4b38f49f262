// The vat_report_setup table (BC table 743): its record Vat_report_setup and its copier, staged in
// q.bc_vat_report_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Column list for BC table 743, expanded by the caller's TABLE and F macros in listed order. The
// Manual_receive_period_cu_, Auto_receive_period_cu_ and Receive_submitted_return_cu groups each
// pair an integer id with a text companion. The no-series fields and Report_version are text, and
// the Report_vat_ and Modify_ switches are boolean.
#define BC2PG_TABLE_VAT_REPORT_SETUP(TABLE, F, K)                    \
  TABLE(Vat_report_setup, vat_report_setup, 743, "vat_report_setup") \
  F(Primary_key, text)                                               \
  F(No_series, text)                                                 \
  F(Modify_submitted_reports, boolean)                               \
  F(Vat_return_no_series, text)                                      \
  F(Vat_return_period_no_series, text)                               \
  F(Report_version, text)                                            \
  F(Update_period_job_frequency, text)                               \
  F(Manual_receive_period_cu_id, integer)                            \
  F(Manual_receive_period_cu_cap, text)                              \
  F(Auto_receive_period_cu_id, integer)                              \
  F(Auto_receive_period_cu_cap, text)                                \
  F(Receive_submitted_return_cu_id, integer)                         \
  F(Receive_submitted_return_cucap, text)                            \
  F(Period_reminder_calculation, text)                               \
  F(Report_vat_base, boolean)                                        \
  F(Report_vat_note, boolean)

namespace bc2pg {
// Declared inside bc2pg, matching the namespace of the definition in vat_report_setup.cpp.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VAT_REPORT_SETUP)
}  // namespace bc2pg
