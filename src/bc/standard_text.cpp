/*
 * Builds the standard_text record and copier that its header declares.
 */
#include "bc/standard_text.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_STANDARD_TEXT)
}  // namespace bc2pg
