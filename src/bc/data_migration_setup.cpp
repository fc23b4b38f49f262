/*
 * Expands the data_migration_setup field list into its definitions.
 */
#include "bc/data_migration_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_MIGRATION_SETUP)
}  // namespace bc2pg
