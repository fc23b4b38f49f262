/*
 * Builds the tax_area_line record and copier that its header declares.
 */
#include "bc/tax_area_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TAX_AREA_LINE)
}  // namespace bc2pg
