/*
 * Runs the company_information field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/company_information.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COMPANY_INFORMATION)
}  // namespace bc2pg
