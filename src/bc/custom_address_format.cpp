/*
 * Expands the custom_address_format field list into its definitions.
 */
#include "bc/custom_address_format.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CUSTOM_ADDRESS_FORMAT)
}  // namespace bc2pg
