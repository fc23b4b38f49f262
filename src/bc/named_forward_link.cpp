/*
 * Builds the named_forward_link definitions from the field list in its header.
 */
#include "bc/named_forward_link.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NAMED_FORWARD_LINK)
}  // namespace bc2pg
