/*
 * Defines the profile_designer_diagnostic table by expanding BC2PG_DEFINE_TABLE over its header's
 * list.
 */
#include "bc/profile_designer_diagnostic.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PROFILE_DESIGNER_DIAGNOSTIC)
}  // namespace bc2pg
