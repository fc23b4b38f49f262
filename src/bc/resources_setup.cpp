/*
 * Builds resources_setup definitions from the field list its header declares.
 */
#include "bc/resources_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RESOURCES_SETUP)
}  // namespace bc2pg
