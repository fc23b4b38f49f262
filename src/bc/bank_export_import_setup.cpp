/*
 * Hands the bank_export_import_setup field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/bank_export_import_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BANK_EXPORT_IMPORT_SETUP)
}  // namespace bc2pg
