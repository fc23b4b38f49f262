/*
 * Expands the eft_export_workset field list from its header into definitions.
 */
#include "bc/eft_export_workset.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_EFT_EXPORT_WORKSET)
}  // namespace bc2pg
