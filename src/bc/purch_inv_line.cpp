/*
 * Expands the purch_inv_line field list through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/purch_inv_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCH_INV_LINE)
}  // namespace bc2pg
