/*
 * Feeds the application_area_setup list to BC2PG_DEFINE_TABLE within bc2pg.
 */
#include "bc/application_area_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_APPLICATION_AREA_SETUP)
}  // namespace bc2pg
