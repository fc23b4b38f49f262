/*
 * Instantiates BC2PG_DEFINE_TABLE over the vat_report_setup column list from its header.
 */
#include "bc/vat_report_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VAT_REPORT_SETUP)
}  // namespace bc2pg
