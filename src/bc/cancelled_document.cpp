#include "bc/cancelled_document.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CANCELLED_DOCUMENT)
}  // namespace bc2pg
