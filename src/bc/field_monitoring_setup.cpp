/*
 * Expands the field_monitoring_setup table list into its bc2pg definitions.
 */
#include "bc/field_monitoring_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FIELD_MONITORING_SETUP)
}  // namespace bc2pg
