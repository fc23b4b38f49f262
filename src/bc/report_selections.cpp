/*
 * Builds report_selections definitions from the field list macro its header declares.
 */
#include "bc/report_selections.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_REPORT_SELECTIONS)
}  // namespace bc2pg
