#include "bc/change_log_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CHANGE_LOG_ENTRY)
}  // namespace bc2pg
