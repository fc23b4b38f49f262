/*
 * Expands the aad_application table list into its definitions here.
 */
#include "bc/aad_application.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AAD_APPLICATION)
}  // namespace bc2pg
