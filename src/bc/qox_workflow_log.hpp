// The qox_workflow_log table (BC table 54106): its record Qox_workflow_log and its copier, staged in
// q.bc_qox_workflow_log. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_WORKFLOW_LOG(TABLE, F, K)                      \
  TABLE(Qox_workflow_log, qox_workflow_log, 54106, "qox_workflow_log") \
  F(No, Integer)                                                       \
  F(Procedure_name, Text)                                              \
  F(Method, Text)                                                      \
  F(Desired_state, Text)                                               \
  F(Input_parameters, Text)                                            \
  F(Was_successful, Boolean)                                           \
  F(Result_step, Text)                                                 \
  F(Output_results_json, Bytes)                                        \
  F(Additional_output_results, Text)                                   \
  F(Log_message, Text)                                                 \
  F(Severity, Text)                                                    \
  F(Error_message, Text)                                               \
  F(Execution_duration, Text)                                          \
  F(Ran_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_WORKFLOW_LOG)
}  // namespace bc2pg
