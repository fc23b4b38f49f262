#include "bc/eft_export.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_EFT_EXPORT)
}  // namespace bc2pg
