/*
 * Defines the purch_comment_line table from the field list its header declares.
 */
#include "bc/purch_comment_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCH_COMMENT_LINE)
}  // namespace bc2pg
