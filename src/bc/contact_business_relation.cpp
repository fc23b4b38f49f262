/*
 * Feeds the contact_business_relation field list from its header into BC2PG_DEFINE_TABLE.
 */
#include "bc/contact_business_relation.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONTACT_BUSINESS_RELATION)
}  // namespace bc2pg
