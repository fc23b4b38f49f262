/*
 * Defines the price_calculation_setup table from the field list its header declares.
 */
#include "bc/price_calculation_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PRICE_CALCULATION_SETUP)
}  // namespace bc2pg
