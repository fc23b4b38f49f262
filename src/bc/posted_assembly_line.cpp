/*
 * Turns the posted_assembly_line field list from its header into definitions.
 */
#include "bc/posted_assembly_line.hpp"

namespace bc2pg {
// The macro name passed here is defined by the header included above.
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POSTED_ASSEMBLY_LINE)
}  // namespace bc2pg
