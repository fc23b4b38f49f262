/*
 * Defines the power_bi_displayed_element table by expanding BC2PG_DEFINE_TABLE over its header's
 * list.
 */
#include "bc/power_bi_displayed_element.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POWER_BI_DISPLAYED_ELEMENT)
}  // namespace bc2pg
