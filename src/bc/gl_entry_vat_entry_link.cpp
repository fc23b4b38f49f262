/*
 * Expands the gl_entry_vat_entry_link field list through BC2PG_DEFINE_TABLE.
 */
#include "bc/gl_entry_vat_entry_link.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_GL_ENTRY_VAT_ENTRY_LINK)
}  // namespace bc2pg
