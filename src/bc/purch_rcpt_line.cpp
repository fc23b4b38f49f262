/*
 * Expands the purch_rcpt_line field list through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/purch_rcpt_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCH_RCPT_LINE)
}  // namespace bc2pg
