/*
 * Feeds the assembly_comment_line list to BC2PG_DEFINE_TABLE within bc2pg.
 */
#include "bc/assembly_comment_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ASSEMBLY_COMMENT_LINE)
}  // namespace bc2pg
