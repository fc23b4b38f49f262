/*
 * Expands the financial_report_user_filters field list through BC2PG_DEFINE_TABLE inside namespace
 * bc2pg.
 */
#include "bc/financial_report_user_filters.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FINANCIAL_REPORT_USER_FILTERS)
}  // namespace bc2pg
