// The qox_workflow_log table (BC table 54106): its record Qox_workflow_log and its copier, staged in
// q.bc_qox_workflow_log. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The field list for qox_workflow_log is a macro, and the caller passes in its own TABLE, F and K.
// TABLE receives the record name, the lowercase name, table number 54106 and the quoted name. Each
// of the 14 F entries receives a member name and a type token, visited in the order written, and
// no entry uses K. Every line but the last ends in a backslash, so adding a field after Ran_by
// means adding a backslash to that line first.
#define BC2PG_TABLE_QOX_WORKFLOW_LOG(TABLE, F, K)                      \
  TABLE(Qox_workflow_log, qox_workflow_log, 54106, "qox_workflow_log") \
  F(No, integer)                                                       \
  F(Procedure_name, text)                                              \
  F(Method, text)                                                      \
  F(Desired_state, text)                                               \
  F(Input_parameters, text)                                            \
  F(Was_successful, boolean)                                           \
  F(Result_step, text)                                                 \
  F(Output_results_json, bytes)                                        \
  F(Additional_output_results, text)                                   \
  F(Log_message, text)                                                 \
  F(Severity, text)                                                    \
  F(Error_message, text)                                               \
  F(Execution_duration, text)                                          \
  F(Ran_by, text)

namespace bc2pg {
// The list macro is defined above, so it expands here inside bc2pg; placed before the #define, the
// name would stay unexpanded.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_WORKFLOW_LOG)
}  // namespace bc2pg
