/*
 * Instantiates the ava_tax_code_mapping table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_tax_code_mapping.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_TAX_CODE_MAPPING)
}  // namespace bc2pg
