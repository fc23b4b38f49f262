// The wf_event_response_combination table (BC table 1509): its record Wf_event_response_combination and its
// copier, staged in q.bc_wf_event_response_combination. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WF_EVENT_RESPONSE_COMBINATION(TABLE, F, K)                                               \
  TABLE(Wf_event_response_combination, wf_event_response_combination, 1509, "wf_event_response_combination") \
  F(Type, text)                                                                                              \
  F(Function_name, text)                                                                                     \
  F(Predecessor_type, text)                                                                                  \
  F(Predecessor_function_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WF_EVENT_RESPONSE_COMBINATION)
}  // namespace bc2pg
