// The o365_device_setup_instructions table (BC table 1307): its record O365_device_setup_instructions and its
// copier, staged in q.bc_o365_device_setup_instructions. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_O365_DEVICE_SETUP_INSTRUCTIONS(TABLE, F, K)               \
  TABLE(O365_device_setup_instructions, o365_device_setup_instructions, 1307, \
        "o365_device_setup_instructions")                                     \
  K(Key, text, "key_1")                                                       \
  F(Qr_code, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_O365_DEVICE_SETUP_INSTRUCTIONS)
}  // namespace bc2pg
