/*
 * Feeds the wf_event_response_combination field list to BC2PG_DEFINE_TABLE in namespace bc2pg.
 */
#include "bc/wf_event_response_combination.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WF_EVENT_RESPONSE_COMBINATION)
}  // namespace bc2pg
