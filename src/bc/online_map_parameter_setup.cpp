/*
 * Turns the online_map_parameter_setup field list from its header into definitions.
 */
#include "bc/online_map_parameter_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ONLINE_MAP_PARAMETER_SETUP)
}  // namespace bc2pg
