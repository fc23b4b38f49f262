/*
 * Expands the document_sending_profile field list into its definitions.
 */
#include "bc/document_sending_profile.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DOCUMENT_SENDING_PROFILE)
}  // namespace bc2pg
