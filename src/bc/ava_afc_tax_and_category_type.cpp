/*
 * Instantiates the ava_afc_tax_and_category_type table by passing its field list to
 * BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_afc_tax_and_category_type.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_AFC_TAX_AND_CATEGORY_TYPE)
}  // namespace bc2pg
