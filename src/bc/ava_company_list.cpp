/*
 * Instantiates the ava_company_list table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_company_list.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_COMPANY_LIST)
}  // namespace bc2pg
