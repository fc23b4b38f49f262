/*
 * Includes the header first so BC2PG_DEFINE_TABLE sees BC2PG_TABLE_SOURCE_CODE_SETUP defined.
 */
#include "bc/source_code_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SOURCE_CODE_SETUP)
}  // namespace bc2pg
