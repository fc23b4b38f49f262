/*
 * Turns the posted_assembly_header field list from its header into definitions.
 */
#include "bc/posted_assembly_header.hpp"

namespace bc2pg {
// The macro name passed here is defined by the header included above.
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POSTED_ASSEMBLY_HEADER)
}  // namespace bc2pg
