/*
 * Expands the electronic_document_format field list into its definitions.
 */
#include "bc/electronic_document_format.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ELECTRONIC_DOCUMENT_FORMAT)
}  // namespace bc2pg
