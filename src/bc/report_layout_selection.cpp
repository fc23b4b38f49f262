/*
 * Generates report_layout_selection definitions from the field list in its header.
 */
#include "bc/report_layout_selection.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_REPORT_LAYOUT_SELECTION)
}  // namespace bc2pg
