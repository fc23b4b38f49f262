/*
 * Turns the office_add_in_setup field list from its header into definitions.
 */
#include "bc/office_add_in_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_OFFICE_ADD_IN_SETUP)
}  // namespace bc2pg
