/*
 * Expands the sales_document_icon field list from its header into table definitions.
 */
#include "bc/sales_document_icon.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_DOCUMENT_ICON)
}  // namespace bc2pg
