/*
 * Emits the iwx_iept_setup table's definitions from its field list.
 */
#include "bc/iwx_iept_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_IWX_IEPT_SETUP)
}  // namespace bc2pg
