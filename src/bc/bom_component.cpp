/*
 * Hands the bom_component field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/bom_component.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BOM_COMPONENT)
}  // namespace bc2pg
