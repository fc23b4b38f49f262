/*
 * Defines the iwx_registration_line table by expanding its header's list with BC2PG_DEFINE_TABLE.
 */
#include "bc/iwx_registration_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_IWX_REGISTRATION_LINE)
}  // namespace bc2pg
