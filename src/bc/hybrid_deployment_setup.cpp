/*
 * Expands the two-field hybrid_deployment_setup list through BC2PG_DEFINE_TABLE.
 */
#include "bc/hybrid_deployment_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_HYBRID_DEPLOYMENT_SETUP)
}  // namespace bc2pg
