#include "bc/contact.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CONTACT)
}  // namespace bc2pg
