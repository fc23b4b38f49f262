/*
 * Expands the document_attachment field list into its definitions.
 */
#include "bc/document_attachment.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DOCUMENT_ATTACHMENT)
}  // namespace bc2pg
