/*
 * Builds the o365_device_setup_instructions definitions from its header's field list.
 */
#include "bc/o365_device_setup_instructions.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_O365_DEVICE_SETUP_INSTRUCTIONS)
}  // namespace bc2pg
