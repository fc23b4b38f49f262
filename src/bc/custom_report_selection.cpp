/*
 * Builds the custom_report_selection definitions from its header's list.
 */
#include "bc/custom_report_selection.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CUSTOM_REPORT_SELECTION)
}  // namespace bc2pg
