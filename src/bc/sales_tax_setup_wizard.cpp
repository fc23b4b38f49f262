/*
 * Expands the sales tax setup wizard field list through BC2PG_DEFINE_TABLE, matching the
 * declaration in its header.
 */
#include "bc/sales_tax_setup_wizard.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_TAX_SETUP_WIZARD)
}  // namespace bc2pg
