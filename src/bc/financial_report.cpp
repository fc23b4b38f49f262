/*
 * Expands the financial_report field list through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/financial_report.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FINANCIAL_REPORT)
}  // namespace bc2pg
