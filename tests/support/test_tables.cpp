/*
 * Emits the one definition of the test-only kinds table declared in test_tables.hpp.
 */
#include "support/test_tables.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COPIER_KINDS)
}  // namespace bc2pg
